// A doll on the battle's stage: she idles, performs the moves of each answered card in turn, shakes her head at a
// wrong answer, and rejoices or is sad at the end.
#pragma once

#include <deque>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/sorting.h"
#include "model/character.h"
#include "model/character_skin.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::DanceClub::DanceBattle::Scripts::CharacterModule {

using Game::Scripts::StateMachineModule::IState;
using Game::Scripts::StateMachineModule::IStateMachineHandler;
using Game::Scripts::StateMachineModule::StateType;

// What every state but the idle one holds: the dancer to ask for the next state, and her skeleton.
class DancerState : public Component, public IState {
 public:
  AUTHORED_TEMPLATE(Component, _skeletonAnimation);

  void SetStateMachine(IStateMachineHandler* handler) { _handler = handler; }

 protected:
  // Plays once, then back to idle.
  void PlayThenIdle(std::string_view animation);
  void StopListening();

  Ref<Skeleton> _skeletonAnimation;
  IStateMachineHandler* _handler = nullptr;
  TrackHandle _playing;
};

class IdleState : public Component, public IState {
 public:
  AUTHORED(IdleState, Component, _skeletonAnimation, _idleAnimations);

  void Enter() override { _skeletonAnimation->Play(Random::Pick(_idleAnimations), true); }
  void Exit() override {}

 private:
  Ref<Skeleton> _skeletonAnimation;
  std::vector<std::string> _idleAnimations{"dance_idle_0"};
};

// The queued moves one after another, each for the same short time, whatever its own length.
class ActionState : public DancerState {
 public:
  AUTHORED(ActionState, DancerState, _actionDuration);

  void AddActionAnimation(std::string name) { _animations.push_back(std::move(name)); }
  void Enter() override { RestartRoutine(_routine, Perform()); }
  void Exit() override;

 private:
  Routine Perform();

  float _actionDuration = 0.5f;
  std::deque<std::string> _animations;
  RoutineHandle _routine;
};

class OnceState : public DancerState {
 public:
  AUTHORED_TEMPLATE(DancerState);

  void Exit() override { StopListening(); }
};

class NoState : public OnceState {
 public:
  AUTHORED(NoState, OnceState);
  void Enter() override { PlayThenIdle("no"); }
};

class FunState : public OnceState {
 public:
  AUTHORED(FunState, OnceState);
  void Enter() override { PlayThenIdle("joy_1"); }
};

class SadState : public OnceState {
 public:
  AUTHORED(SadState, OnceState);
  void Enter() override { PlayThenIdle("sad"); }
};

// One of the club's dances. The battle never asks for it.
class DanceState : public OnceState {
 public:
  AUTHORED(DanceState, OnceState);
  void Enter() override { PlayThenIdle(_animation + std::to_string(Random::Int(_minIndex, _maxIndex))); }

 private:
  std::string _animation = "dancing_";
  int _minIndex = 1, _maxIndex = 12;
};

// The dancer. Her states are ready from the moment she is made.
class Character : public Component, public IStateMachineHandler {
 public:
  AUTHORED(Character, Component, _skeletonAnimation, _funState, _noState, _idleState, _actionState, _sadState,
           _danceState);

  void InitializeCharacter(::Character doll, const std::optional<CharacterSkin>& outfit);
  void SetCharacterColor(Color color) { _skeletonAnimation->color = color; }

  void EnterState(StateType state) override { _stateMachine.EnterState(state); }
  StateType CurrentState() const { return _stateMachine.CurrentState(); }
  Ref<CharacterModule::ActionState> ActionState() const { return _actionState; }
  Ref<SortGroup> SortingGroup() { return Get<SortGroup>(); }

 private:
  void OnCreated() override;

  Ref<Skeleton> _skeletonAnimation;
  Ref<FunState> _funState;
  Ref<NoState> _noState;
  Ref<IdleState> _idleState;
  Ref<CharacterModule::ActionState> _actionState;
  Ref<SadState> _sadState;
  Ref<DanceState> _danceState;
  Game::Scripts::StateMachineModule::StateMachine _stateMachine;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::CharacterModule
