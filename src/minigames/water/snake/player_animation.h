// The doll of a swimmer: what she does, and which way she faces.
#pragma once

#include "characters/skin_parts.h"
#include "engine/prelude.h"

namespace VuvuZedu::Snake {

class PlayerAnimation : public Component {
 public:
  AUTHORED(PlayerAnimation, Component, _skeletonAnimation, _skinVariantSetter, _lifebuoyProps, _walkAnimation,
           _startJump, _flyJump, _endJump, _idleAnimation, _rightAnimation);

  // Gives its seconds. A name that is a part of the present one changes nothing, and gives 0.
  float SetAnimation(const std::string& name, bool loop);
  void SetLifebuoyProps();
  void SetAnimateTime(float scale) { _skeletonAnimation->speed = scale; }

  void Walk() { SetAnimation(_walkAnimation, true); }
  void Swim() { SetAnimation(_rightAnimation, true); }
  void SwimIdle() { SetAnimation(_idleAnimation, true); }
  float StartJumpAnimation() { return SetAnimation(_startJump, false); }
  float JumpAnimation() { return SetAnimation(_flyJump, false); }
  float EndJumpAnimation() { return SetAnimation(_endJump, false); }

  // Mirrored, and as she was made.
  void SwimLeft() { GetNode()->SetLocalScale(Vec2(-_localScale.x, _localScale.y)); }
  void SwimRight() { GetNode()->SetLocalScale(_localScale); }

 private:
  void OnCreated() override { _localScale = GetNode()->LocalScale(); }

  Ref<Skeleton> _skeletonAnimation;
  Ref<SkinVariantSetter> _skinVariantSetter;
  std::string _lifebuoyProps, _walkAnimation, _startJump, _flyJump, _endJump, _idleAnimation, _rightAnimation;
  std::string _currentAnimation = "null";
  Vec2 _localScale;
};

}  // namespace VuvuZedu::Snake
