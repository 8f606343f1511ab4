// Scenery that keeps drifting through a room and comes back on the other side: rising balloons and passing clouds.
// Bounds are world units, velocities units a second.
#pragma once

#include "engine/prelude.h"

// What both share: a flock of copies, each a sprite on a kinematic body.
class DriftingDecor : public Component {
 public:
  AUTHORED(DriftingDecor, Component, ParentObj, min_velocity, max_velocity, offset_range);

 protected:
  void CreateFlock(const std::vector<Ref<Node>>& templates, int count);
  void Launch(Ref<Node> drifter, Vec2 from, Vec2 heading, Vec2 scale_range) const;

  std::vector<Ref<Node>> flock;
  float offset_range = 10;  // how far beyond the bound they may start again

 private:
  Ref<Node> ParentObj;
  float min_velocity = 0.1f, max_velocity = 1;
};

class BallonsController : public DriftingDecor {
 public:
  AUTHORED(BallonsController, DriftingDecor, BallonTemplates, BallonsCount, UpBound, DownBound, min_x, max_x,
           BallonScale);

 private:
  void OnCreated() override { CreateFlock(BallonTemplates, BallonsCount); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void Release(Ref<Node> balloon, float y) const;

  std::vector<Ref<Node>> BallonTemplates;
  int BallonsCount = 0;
  float UpBound = 0, DownBound = 0;
  float min_x = -12, max_x = 12;
  Vec2 BallonScale{1, 1};
};

class CloudsControler : public DriftingDecor {
 public:
  AUTHORED(CloudsControler, DriftingDecor, CloudTemplates, CloudsCount, LeftBound, RightBound, min_a, max_a, min_y,
           max_y, left_margin, right_margin, CloudsScale);

 private:
  void OnCreated() override { CreateFlock(CloudTemplates, CloudsCount); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void Release(Ref<Node> cloud, float x) const;

  std::vector<Ref<Node>> CloudTemplates;
  int CloudsCount = 0;
  float LeftBound = 0, RightBound = 0;
  float min_a = 0.7f, max_a = 0.9f;
  float min_y = 2.5f, max_y = 7;
  float left_margin = 5, right_margin = 5;
  Vec2 CloudsScale{1, 1};
};

// Marks the buttons that turn the shop's carousel of balls. It does nothing itself.
class BallsMoverButton : public Component {
 public:
  AUTHORED(BallsMoverButton, Component);
};
