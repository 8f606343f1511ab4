// The ball, and what keeps it company: its landing sound, its way out of a squeeze, its shadow.
#pragma once

#include "minigames/sport/soccer/roles.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

namespace Game::SportClub::Soccer::Scripts {

class GroundChecker : public Component {
 public:
  AUTHORED(GroundChecker, Component, _body);

  void Initialize(Ref<Collider> ground) { _ground = ground; }
  bool IsGrounded() const { return _ground && _body->IsTouching(_ground); }

 private:
  Ref<Body> _body;
  Ref<Collider> _ground;
};

class Ball : public Component, public IKickable, public IIdentifier<Entities>, public IPositionGetter {
 public:
  AUTHORED(Ball, Component, _body, _groundChecker, _particleSystem);

  void Initialize(Ref<Collider> ground) { _groundChecker->Initialize(ground); }
  void Kick(Vec2 force) override;
  void RespawnAt(Vec3 position);
  Entities Identifier() const override { return Entities::Ball; }
  Vec3 Position() const override { return GetNode()->Position(); }

 private:
  Ref<Body> _body;
  Ref<GroundChecker> _groundChecker;
  Ref<Particles> _particleSystem;
};

class BallLandingSoundPlayer : public Component {
 public:
  AUTHORED(BallLandingSoundPlayer, Component, _groundChecker);

 private:
  void OnPhysicsStep() override;

  Ref<GroundChecker> _groundChecker;
  bool _isPrevGrounded = false;
};

// A trigger that knows who is inside it.
class EntityZone : public Component, public ContactListener {
 public:
  AUTHORED(EntityZone, Component);

 protected:
  bool Holds(Entities entity) const { return std::ranges::count(_entities, entity) > 0; }

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  std::vector<Entities> _entities;
};

// Pops the ball out while both dolls pin it.
class BallStuckSolver : public EntityZone {
 public:
  AUTHORED(BallStuckSolver, EntityZone, _ball, _forceVectorFrom, _forceVectorTo);

 private:
  void OnPhysicsStep() override;

  Ref<Ball> _ball;
  Vec2 _forceVectorFrom, _forceVectorTo;
};

// Lies on the floor below its target, and shrinks and fades as that rises.
class Shadow : public Component {
 public:
  AUTHORED(Shadow, Component, _shadowSpriteRenderer, _target, _floorYPosition, _maxYDistance, _offset, _maxScale,
           _minScale, _minAlpha, _maxAlpha);

 private:
  void OnLateFrame() override;

  Ref<Sprite> _shadowSpriteRenderer;
  Ref<Node> _target;
  float _floorYPosition = 0, _maxYDistance = 0;
  Vec3 _offset{}, _maxScale{1}, _minScale{1};
  float _minAlpha = 0.2f, _maxAlpha = 0.35f;
};

}  // namespace Game::SportClub::Soccer::Scripts
