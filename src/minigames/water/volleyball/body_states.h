// What a doll's body does, on the skeleton's first track. She moves only by the root motion of her two runs.
// Forward is towards the net. The states stand on the node of the machine.
#pragma once

#include "engine/animation/skeleton/puppet.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::WaterClub::Volleyball::Scripts {

using namespace ::Game::Scripts::StateMachineModule;

class CharacterStateMachine : public Component, public IStateMachineWithCurrentState {
 public:
  AUTHORED(CharacterStateMachine, Component);

  void EnterState(StateType state) override { _stateMachine.EnterState(state); }
  StateType CurrentState() const override { return _stateMachine.CurrentState(); }

 private:
  void OnCreated() override;

  StateMachine _stateMachine;
};

class BodyState : public Component, public IState {
 public:
  AUTHORED(BodyState, Component);

  void Exit() override { FindBelow<Puppet>()->FadeOut(0, 0.1f); }

 protected:
  TrackHandle Play(std::string_view animation, bool loop = false) { return FindBelow<Puppet>()->Play(animation, loop); }
  void GoIdle();
};

class IdleState : public BodyState {
 public:
  AUTHORED(IdleState, BodyState);

  void Enter() override;
};

class RunForwardState : public BodyState {
 public:
  AUTHORED(RunForwardState, BodyState);

  void Enter() override;
};

class RunBackwardState : public BodyState {
 public:
  AUTHORED(RunBackwardState, BodyState);

  void Enter() override;
};

class FunState : public BodyState {
 public:
  AUTHORED(FunState, BodyState);

  void Enter() override { Play("joy_1")->completed.Add(this, &FunState::GoIdle); }
};

class SadState : public BodyState {
 public:
  AUTHORED(SadState, BodyState);

  void Enter() override { Play("sad")->completed.Add(this, &SadState::GoIdle); }
};

// Stops the player's runs at the wall and at the net.
class CharacterBorderCheck : public Component {
 public:
  AUTHORED(CharacterBorderCheck, Component);

  void Initialize(Ref<Node> leftBorder, Ref<Node> rightBorder);
  bool IsCanGoForward() const { return GetNode()->Position().x < _rightBorder->Position().x; }
  bool IsCanGoBackward() const { return GetNode()->Position().x > _leftBorder->Position().x; }

 private:
  void OnPhysicsStep() override;

  Ref<Node> _leftBorder, _rightBorder;
};

}  // namespace Game::WaterClub::Volleyball::Scripts
