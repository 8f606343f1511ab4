// A spectator in the hall, and the spots where spectators may be.
#pragma once

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"

namespace Bowling {

struct Point {
  RECORD(animationName, _position, XFlip, Order);

  Vec3 Position() const { return _position->Position(); }

  std::string animationName;
  Ref<Node> _position;
  bool XFlip = false;
  int Order = 0;
  bool _isSelected = false;
};

class AnimationPosition : public Component {
 public:
  AUTHORED(AnimationPosition, Component, _points);

  // Takes a free spot for good. Throws when none is left.
  Point GetRandom();

 private:
  std::vector<Point> _points;
};

class CutSceneDoll : public Component {
 public:
  AUTHORED(CutSceneDoll, Component, _skeletonAnimationInitializer, _skinVariantSetter, _animationPosition,
           _sortingGroup);

  void Initialize(Character character);
  void GetRandomAnimationPosition();
  void SetAnimation(std::string_view name) { _skeletonAnimationInitializer->Get<Skeleton>()->Play(name, true); }

 private:
  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<SkinVariantSetter> _skinVariantSetter;
  Ref<AnimationPosition> _animationPosition;
  Ref<SortGroup> _sortingGroup;
};

}  // namespace Bowling
