// Shadows and a trail that keep up with something else.
#pragma once

#include "engine/prelude.h"
#include "engine/render/line.h"

namespace Game::Scripts::Common {

// Shrinks as its target rises: MaxSize at the lower local height, MinSize at the upper.
class Shadow : public Component {
 public:
  AUTHORED(Shadow, Component, Target, TrackingTargetMaxY, TrackingTargetMinY, MinSize, MaxSize);

  Ref<Node> Target;
  float TrackingTargetMaxY = 0, TrackingTargetMinY = 0;
  Vec2 MinSize, MaxSize;

 private:
  void OnFrame() override;
};

// Stays on the ground beneath its target.
class ShadowMovable : public Component {
 public:
  AUTHORED(ShadowMovable, Component, Target, Offset, GroundPositionY);

  Ref<Node> Target;
  Vec3 Offset;
  float GroundPositionY = 0;

 private:
  void OnFrame() override;
};

}  // namespace Game::Scripts::Common

// Feeds the Line on its node the local positions that its parent passes through.
class TrailRendererLocal : public Component {
 public:
  AUTHORED(TrailRendererLocal, Component, distIncrement, limitTrailLength, maxPositions);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void AddPoint();

  Ref<Node> objToFollow;
  Ref<Line> myLine;
  float distIncrement = 0.1f;
  Vec3 lastPosition;
  bool limitTrailLength = false;
  int maxPositions = 10;
};
