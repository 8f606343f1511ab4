// The long pool: a channel of 200 points along which floats and dolls drift for ever. Both its ends are out of sight,
// so nobody sees a drifter jump back to the start.
#pragma once

#include "clubs/water/pools/pushed_object_controller.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

class CubicBezierSpline;

namespace Location::WaterClub {

class WaterLongPoolController : public APushedObjectController {
 public:
  AUTHORED(WaterLongPoolController, APushedObjectController, cubicBezierSpline, speed);

  const std::vector<Vec3>& GetMainPath() const { return path; }
  // The rest of the channel after the point nearest to the position. Sets NearestPoint and StartIndex.
  std::vector<Vec3> GetTargetPath(Vec3 objectPosition);
  Vec3 NearestPoint() const { return nearestPoint; }
  int StartIndex() const { return startIndex; }
  float Speed() const { return speed; }  // units a second

 private:
  void OnCreated() override;

  Ref<CubicBezierSpline> cubicBezierSpline;
  float speed = 2;
  std::vector<Vec3> path;
  Vec3 nearestPoint;
  int startIndex = 0;
};

// Takes any number of drifters, with no placement rules.
class WaterLongPoolTaker : public ActivityTaker {
 public:
  AUTHORED(WaterLongPoolTaker, ActivityTaker);

  void SetActivity(Ref<Activity> target) override { Accept(target); }
  void Action(Ref<Activity>) override;
};

// What drifts. Its node is an item, or a doll.
class ALongPoolObject : public Component {
 public:
  AUTHORED(ALongPoolObject, Component);

  // Takes its course from where it is now.
  void Initialize(WaterLongPoolController& pool);
  void StartMove();
  void StopMove();
  void RestartMove();
  // Down or up to the middle of the channel.
  void CorrectPosition();

 protected:
  virtual void OnInitialization() {}
  virtual void OnWayPointChange(int /*point*/) {}  // counted from `startIndex`
  virtual void OnMoveRestarted() {}

  int startIndex = 0;

 private:
  bool move = false;
  float speed = 0;
  Vec3 nearestPoint;
  std::vector<Vec3> targetPath, mainPath;
};

}  // namespace Location::WaterClub
