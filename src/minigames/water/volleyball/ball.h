// The ball: it flies in an arc after each hit, and the half on which it meets the water loses the point.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/particles/particles.h"

namespace Game::WaterClub::Volleyball::Scripts {

NAMED_ENUM(VolleyballEntities, Player, Enemy);

// Marks the water's collider.
class Ground : public Component {
 public:
  AUTHORED(Ground, Component);
};

class BallView : public Component {
 public:
  AUTHORED(BallView, Component, _root);

  void PlayAnimation();  // a spin, either way
  void DisableAnimations() { _rotationTween.Kill(); }

 private:
  Ref<Node> _root;
  Tween _rotationTween;
};

// A floating ball lies behind the ripples.
class BallOrderSwitcher : public Component {
 public:
  AUTHORED(BallOrderSwitcher, Component, _inWaterOrderInLayer);

  void SetDefaultOrder() { Get<SortGroup>()->order = _defaultOrderInLayer; }
  void SetInWaterOrder() { Get<SortGroup>()->order = _inWaterOrderInLayer; }

 private:
  void OnCreated() override { _defaultOrderInLayer = Get<SortGroup>()->order; }

  int _inWaterOrderInLayer = 0, _defaultOrderInLayer = 0;
};

class BallScoredLogic : public Component {
 public:
  AUTHORED(BallScoredLogic, Component, _center);

  VolleyballEntities GetGoalCreatorEntity() const {
    return GetNode()->Position().x < _center ? VolleyballEntities::Enemy : VolleyballEntities::Player;
  }

 private:
  float _center = 0;  // the x of the net
};

// Its companions above stand on the same node.
class Ball : public Component, public ContactListener {
 public:
  AUTHORED(Ball, Component, _hitParticle, OnGround);

  Vec2 Velocity() const { return Get<Body>()->velocity; }
  void Spawn(Vec2 position);
  void Push(VolleyballEntities entity) { OnCallPush(entity); }
  void PushTo(Vec2 target, float angle);
  void ClearVelocity() { Get<Body>()->Halt(); }
  void OnCollisionEnter(const Contact& contact) override;

  Event<VolleyballEntities> OnGround;    // with the side that scores; at every bounce
  Event<VolleyballEntities> OnCallPush;  // with the side whose hit reached it

 private:
  Ref<Particles> _hitParticle;
};

// A zone around a doll that knows whether the ball is in it.
class BallInTriggerChecker : public Component, public ContactListener {
 public:
  AUTHORED(BallInTriggerChecker, Component, _checkWithNegativeVelocity);

  bool BallInTrigger() const { return bool(_ball); }
  Ref<Ball> GetBall() const { return _ball; }
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Event<float> Entered;  // with the ball's speed

 private:
  void OnFrame() override { Tell(); }
  void Tell();

  bool _checkWithNegativeVelocity = false;  // a rising ball is reported a frame later
  Ref<Ball> _ball;
  bool _isCalled = false;
};

class BallShadow : public Component {
 public:
  AUTHORED(BallShadow, Component);

  void Initialize(Ref<Node> ball, float groundPositionY);
};

}  // namespace Game::WaterClub::Volleyball::Scripts
