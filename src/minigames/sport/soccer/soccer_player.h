// A footballer: a physics body that runs, jumps, kicks and heads as her input sources say, and the zones by which
// she reaches the ball and feels her rival.
#pragma once

#include "characters/skin_parts.h"
#include "minigames/sport/soccer/animation_states.h"
#include "minigames/sport/soccer/ball.h"

namespace Game::SportClub::Soccer::Scripts {

// Turns the picture of a doll, which is drawn facing left.
class DirectionFlipper : public Component {
 public:
  AUTHORED(DirectionFlipper, Component, _direction, _fliper);

  void Initialize(CharacterSkin outfit) { _characterSkin = std::move(outfit); }
  Scripts::Direction Direction() const { return _direction; }
  void SetDirection(Scripts::Direction direction);
  void Flip();

 private:
  Scripts::Direction _direction = Scripts::Direction::Left;
  Ref<Fliper> _fliper;
  CharacterSkin _characterSkin;
};

class EntityChecker : public EntityZone {
 public:
  AUTHORED(EntityChecker, EntityZone, _chekableEntity);

  bool IsEntitiesExist() const { return Holds(_chekableEntity); }

 private:
  Entities _chekableEntity{};
};

class KickZone : public Component, public ContactListener {
 public:
  AUTHORED(KickZone, Component, _forwardPower, _upPower, Direction);

  bool IsCanKick() const { return bool(_kickable); }
  void KickForward() { _kickable->Kick(_forwardPower); }
  void KickUp() { _kickable->Kick(_upPower); }

  Scripts::Direction Direction = Scripts::Direction::Left;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Vec2 _forwardPower, _upPower;
  Ref<IKickable> _kickable;
};

class SoccerPlayer : public Component, public IIdentifier<Entities> {
 public:
  AUTHORED(SoccerPlayer, Component, _body, _groundChecker, _speed, _jumpForce, _kickZones, _directionFlipper,
           _leftChecker, _rightChecker, _animationStateMachine, _identifier);

  void Initialize(Ref<IInputSystem> inputSystem, Ref<Collider> ground, Direction direction);
  // One that only steers, and only while those before it do not.
  void AddInputSystem(Ref<IInputSystem> source) { _inputSystems.push_back(source); }
  bool IsInJump() const { return !_groundChecker->IsGrounded(); }
  Entities Identifier() const override { return _identifier; }

 private:
  using Strike = void (KickZone::*)();

  void OnPhysicsStep() override;
  float GetHorizontalInput() const;
  bool IsKicking() const;
  void Jump();
  Routine Leap();
  template <class RunningKick>
  void Kick(Strike strike);
  Routine Swing(Strike strike);

  Ref<Body> _body;
  Ref<GroundChecker> _groundChecker;
  float _speed = 0;      // units a second, divided by the length of a physics step
  float _jumpForce = 0;  // units a second
  std::vector<Ref<KickZone>> _kickZones;
  Ref<DirectionFlipper> _directionFlipper;
  Ref<EntityChecker> _leftChecker, _rightChecker;
  Ref<Animations::AnimationStateMachine> _animationStateMachine;
  Entities _identifier = Entities::Player;

  std::vector<Ref<IInputSystem>> _inputSystems;
  bool _isCanTransitFromJump = true;
};

// Heads the ball once each time it comes in while she is in the air, to the side of the head that it met.
class HeadKickZone : public Component, public ContactListener {
 public:
  AUTHORED(HeadKickZone, Component, _soccerPlayer, _kickForceLeft, _kickForceRight, _collider);

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void OnPhysicsStep() override;

  Ref<SoccerPlayer> _soccerPlayer;
  Vec2 _kickForceLeft, _kickForceRight;
  Ref<CapsuleCollider> _collider;
  Ref<Ball> _ball;
};

}  // namespace Game::SportClub::Soccer::Scripts
