// The solid things in a racer's way: inflatables, dropping balls, swinging bars and bumpers.
#pragma once

#include "engine/physics/physics.h"
#include "minigames/water/slide/race.h"

namespace engine {
class ClipPlayer;
class Sprite;
}  // namespace engine

namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles {

// Bounces away from the player and from its own kind, and fades out after the first bump.
class PhysicsObstacle : public Component, public ContactListener {
 public:
  AUTHORED(PhysicsObstacle, Component, _body, _forceAmount, _renderers, _delayForDisable, _timeToDisable);

  void OnCollisionEnter(const Contact& contact) override;

 protected:
  Ref<Body> _body;

 private:
  Routine FadeAway();

  float _forceAmount = 2;
  std::vector<Ref<Sprite>> _renderers;
  float _delayForDisable = 0, _timeToDisable = 0;
  bool _isDisabling = false;
};

// Hangs, falls through everything, and turns solid where it lands.
class BallObstacle : public PhysicsObstacle {
 public:
  AUTHORED(BallObstacle, PhysicsObstacle, _collider);

  void DisableCollision() { _collider->SetTrigger(true); }
  void ActivateFalling() { _body->gravity_scale = 1; }
  void TryActivateCollisionWithTween();

 private:
  Ref<CircleCollider> _collider;
};

class ActivateBallsCollidersOnEnter : public Component, public ContactListener {
 public:
  AUTHORED(ActivateBallsCollidersOnEnter, Component);

  void OnTriggerEnter(Ref<Collider> other) override;
};

// Hears only the player.
class CharacterEnterTrigger : public Component, public ContactListener {
 public:
  AUTHORED(CharacterEnterTrigger, Component);

  void OnTriggerEnter(Ref<Collider> other) override;

  Event<> OnEnter;
};

class DropBallsObstacle : public Component {
 public:
  AUTHORED(DropBallsObstacle, Component, _balls, _characterEnterTrigger, _animator);

 private:
  void OnCreated() override;
  void Open();

  std::vector<Ref<BallObstacle>> _balls;
  Ref<CharacterEnterTrigger> _characterEnterTrigger;
  Ref<ClipPlayer> _animator;
};

// Swings between two angles, which lie within half a turn of 0.
class RotatableObstacle : public Component {
 public:
  AUTHORED(RotatableObstacle, Component, _body, _angleFrom, _angleTo, _speed);

 private:
  void OnPhysicsStep() override;

  Ref<Body> _body;
  float _angleFrom = 0, _angleTo = 0, _speed = 0;
  float _direction = 1;
};

// Keeps a body upright.
class ConstantRotation : public Component {
 public:
  AUTHORED(ConstantRotation, Component);

 private:
  void OnCreated() override { _body = Get<Body>(); }
  void OnFrame() override { GetNode()->SetAngle(0); }
  void OnPhysicsStep() override;

  Ref<Body> _body;
};

NAMED_ENUM(PushMode, Force, Impulse);

class PushableObject : public Component {
 public:
  AUTHORED(PushableObject, Component, _body);

  void Push(Vec2 direction, PushMode mode);
  Vec2 Position() const { return _body->GetNode()->Position(); }

 private:
  Ref<Body> _body;
};

// Throws itself and a pushable thing apart, a little askew so that neither stays in the other's way.
class CollisionForce : public Component, public ContactListener {
 public:
  AUTHORED(CollisionForce, Component, _body, _forceAmount);

  void OnCollisionEnter(const Contact& contact) override;

 private:
  Ref<Body> _body;
  float _forceAmount = 2;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles
