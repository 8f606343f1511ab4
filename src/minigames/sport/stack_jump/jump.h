// The doll's jump, which is a curve of height over time, and how she tells landing on a pillow from being run into.
#pragma once

#include "engine/core/curve.h"
#include "minigames/sport/stack_jump/tile.h"

namespace Game::SportClub::StackJump::Scripts::inline CharacterModule {

class Jump : public Component {
 public:
  AUTHORED(Jump, Component, Transform, JumpHeight, JumpDuration, TimeScale, JumpCurve);

  void ActivateJump();
  void StopJumping(bool callback);
  float Seconds() const { return JumpDuration / TimeScale; }

  Ref<Node> Transform;
  float JumpHeight = 3.3f, JumpDuration = 2, TimeScale = 1;
  Curve JumpCurve;  // a share of the height, over the progress from 0 to 1
  bool IsJumping = false;
  Event<> OnStart, OnComplete;

 private:
  void OnPhysicsStep() override;

  Vec3 JumpStartPosition;
  float NormalizedJumpProcess = 0;
};

class CollisionChecker : public Component, public ContactListener {
 public:
  AUTHORED(CollisionChecker, Component);

  void OnCollisionEnter(const Contact& contact) override;

  Event<Ref<Tile>> OnLanded, OnHit;
};

class CollisionCheckerSounds : public Component {
 public:
  AUTHORED(CollisionCheckerSounds, Component, _collisionChecker);

 private:
  void OnCreated() override;

  Ref<CollisionChecker> _collisionChecker;
};

// Lets her through the pillows that fly in as she takes off.
class IgnoreCollisionInMegaJump : public Component {
 public:
  AUTHORED(IgnoreCollisionInMegaJump, Component, _collider2D, _jump, _delayForActivateCollider);

 private:
  void OnCreated() override;

  Ref<Collider> _collider2D;
  Ref<Jump> _jump;
  float _delayForActivateCollider = 1;
};

class PlayJumpParticle : public Component {
 public:
  AUTHORED(PlayJumpParticle, Component, _jump, _delay, _particleSystem);

 private:
  void OnCreated() override;

  Ref<Jump> _jump;
  float _delay = 0;
  Ref<Particles> _particleSystem;
};

// Her shadow: it hops onto each pillow that slides into its trigger, and shrinks as she rises.
class ShadowTransfer : public Component, public ContactListener {
 public:
  AUTHORED(ShadowTransfer, Component, TrackingTargetMaxYDistance, TrackingTargetMinYDistance, MinSize, MaxSize, _shadow,
           _sortingGroup, _spriteRenderer);

  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<Node> Target;
  float TrackingTargetMaxYDistance = 3, TrackingTargetMinYDistance = 0;
  Vec2 MinSize{0.4f}, MaxSize{1};

 private:
  void OnCreated() override { _targetAlpha = _spriteRenderer->color.a; }
  void OnFrame() override;

  Ref<Node> _shadow;
  Ref<SortGroup> _sortingGroup;
  Ref<Drawable> _spriteRenderer;
  float _targetAlpha = 1;
};

}  // namespace Game::SportClub::StackJump::Scripts::inline CharacterModule
