// These put a doll's skeleton data on a skeleton. It starts afresh, so dress her afterwards.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/ui_skeleton.h"
#include "engine/prelude.h"
#include "model/character.h"
#include "model/slot.h"

class SkeletonPostInitializer : public Component {
 public:
  AUTHORED(SkeletonPostInitializer, Component);

  virtual void Initialize() = 0;
};

class SkeletonAnimationInitializer : public Component {
 public:
  AUTHORED(SkeletonAnimationInitializer, Component, _skeletonAnimation, _postInitializers);

  void Initialize(::Character character);
  ::Character Character() const { return _character; }

 private:
  Ref<Skeleton> _skeletonAnimation;
  std::vector<Ref<SkeletonPostInitializer>> _postInitializers;
  ::Character _character{};
};

// Hides the shadow that is drawn into the skeleton, for a doll who is given another or stands on nothing.
class ShadowDisabler : public SkeletonPostInitializer {
 public:
  AUTHORED(ShadowDisabler, SkeletonPostInitializer, _avatarParts);

  void Initialize() override;

 private:
  using SlotRange = std::array<std::string, 2>;  // the first that is hidden, and the first that shows again

  SlotRange _avatarParts{"head/shadow", "3_4_hair_back_aqua"};
};

class SkeletonGraphicInitializer : public Component {
 public:
  AUTHORED(SkeletonGraphicInitializer, Component, _skeletonGraphic, _character);

  void Initialize() { Initialize(_character); }
  void Initialize(Character character);

 private:
  Ref<UiSkeleton> _skeletonGraphic;
  Character _character{};
};

// Dresses the skeleton on its node as a doll, for menus, spectators and rivals. Avatar is the built-in outfit.
class DollLook : public Component {
 public:
  AUTHORED(DollLook, Component, _character, _pose);

  void Show(Character character);

 protected:
  void OnCreated() override { Show(_character); }

 private:
  Character _character{};
  StandingPose _pose = StandingPose::Front;
};
