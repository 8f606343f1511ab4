// A doll hits by herself. When the ball comes into her reach she starts a hit on the skeleton's second track, and if it
// is within striking range at the animation's event, it is pushed.
#pragma once

#include "minigames/water/volleyball/ball.h"
#include "minigames/water/volleyball/body_states.h"

namespace Game::WaterClub::Volleyball::Scripts {

class NoHitBallState : public Object, public IState {
 public:
  void Enter() override {}
  void Exit() override {}
};

class CharacterHitBallStateMachine : public Component, public IStateMachineHandler {
 public:
  AUTHORED(CharacterHitBallStateMachine, Component, _ballInTriggerChecker, _velocitySignCondition);

  void EnterState(StateType state) override { _stateMachine.EnterState(state); }

  float BallVelocityMagnitude = 0;  // when it last came into reach

 private:
  void OnCreated() override;
  void OnFrame() override;
  void BallInTriggerChecker_OnTriggerEnter(float velocityMagnitude);
  bool IsFree() const { return _stateMachine.CurrentState() == TypeOf<NoHitBallState>(); }

  Ref<BallInTriggerChecker> _ballInTriggerChecker;
  float _velocitySignCondition = 1;  // the way an incoming ball flies; one that stays in reach is tried again
  NoHitBallState _noHit;
  StateMachine _stateMachine;
};

class HitBallState : public Component, public IState {
 public:
  AUTHORED(HitBallState, Component, _stateOwner, _animationNames, _hitBallEventName, _mixDuration,
           _ballInTriggerCheckerForHit, _minAnimationTimeScale, _maxAnimationTimeScale, _minBallVelocityMagnitude,
           _maxBallVelocityMagnitude);

  void Enter() override;
  void Exit() override { FindBelow<Puppet>()->signalled.Remove(this); }

 protected:
  virtual void AnimationState_OnEvent(const std::string& name);

 private:
  void OnAnimationCompleted();

  VolleyballEntities _stateOwner{};
  std::vector<std::string> _animationNames;
  std::string _hitBallEventName = "hit";
  float _mixDuration = 0.1f;
  Ref<BallInTriggerChecker> _ballInTriggerCheckerForHit;
  // A faster ball gets a faster hit.
  float _minAnimationTimeScale = 1, _maxAnimationTimeScale = 1;
  float _minBallVelocityMagnitude = 0, _maxBallVelocityMagnitude = 0;
};

class GroundHitBallState : public HitBallState {
 public:
  AUTHORED(GroundHitBallState, HitBallState);
};

// She runs on only while in the air, and then at half speed.
class JumpHitBallState : public HitBallState {
 public:
  AUTHORED(JumpHitBallState, HitBallState);

  void Enter() override;
  void Exit() override;

 private:
  void AnimationState_OnEvent(const std::string& name) override;
  void SetPace(float share);
};

}  // namespace Game::WaterClub::Volleyball::Scripts
