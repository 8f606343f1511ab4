// A racer's jump. It lasts as long as its animation, and takes her over the other racer, pick-ups and obstacles.
#pragma once

#include "engine/core/curve.h"
#include "minigames/water/slide/animation_states.h"
#include "minigames/water/slide/movement.h"
#include "toolkit/observable/observable_value.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline JumpSystem {

class Jump : public Component {
 public:
  AUTHORED(Jump, Component, _jumpState, _animationStateMachine);
  using Progress = ::Game::Scripts::Observable::FloatClamped01ObservableValue;

  void ActivateJump();
  bool IsJumping() const { return _isJumping; }
  Progress& NormalizedJumpProcess() const { return *_normalizedJumpProcess; }
  // These act on whole layers: while one racer jumps, the other passes through her too.
  void EnableCollisions() { SetCollisions(true); }
  void DisableCollisions() { SetCollisions(false); }

  Event<> OnStart, OnComplete;

 private:
  void OnCreated() override { _jumpState->OnExit.Add(this, &Jump::Land); }
  void OnPhysicsStep() override;
  void OnDestroyed() override { EnableCollisions(); }
  void Land();
  void SetCollisions(bool meet);

  Ref<JumpState> _jumpState;
  Ref<AnimationStateMachine> _animationStateMachine;
  Owned<Progress> _normalizedJumpProcess = MakeOwned<Progress>();
  bool _isJumping = false;
};

struct JumpCondition {
  static constexpr Vec2 CapsuleSize{2.16f, 1.18f};

  // Not in the air, and not against the other racer.
  static bool IsCanJump(const Jump& jump);
};

class JumpProcessColliderHandler : public Component {
 public:
  AUTHORED(JumpProcessColliderHandler, Component, _jump, _collider, _colliderYOffsetCurve);

 private:
  void OnCreated() override;

  Ref<Jump> _jump;
  Ref<CapsuleCollider> _collider;
  Curve _colliderYOffsetCurve;
  Vec2 _defaultOffset;
};

class JumpToMovementMediator : public Component {
 public:
  AUTHORED(JumpToMovementMediator, Component, _movementMultiplierModifier, _jump, _multiplierCurve);

 private:
  void OnCreated() override;
  float MultiplierAt(float progress) const;
  void FollowCurve(float progress) { _movementMultiplierModifier->TargetMultiplier = MultiplierAt(progress); }

  Ref<MovementMultiplierModifier> _movementMultiplierModifier;
  Ref<Jump> _jump;
  Curve _multiplierCurve;
};

// Hands an input system's steering and jumps to the racer.
class InputController : public Component {
 public:
  AUTHORED(InputController, Component, _movement, _jump);

  void Initialize(Ref<IInputSystem> inputSystem);

  bool IgnoreJumpInput = false;

 private:
  Ref<VelocityMovement> _movement;
  Ref<Jump> _jump;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline JumpSystem
