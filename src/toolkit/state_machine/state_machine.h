// A state machine whose states are known by their classes. It never refuses a switch: an owner that wants rules asks a
// TransitionsHandler first.
#pragma once

#include <typeindex>

#include "engine/prelude.h"

namespace Game::Scripts::StateMachineModule {

// The class of a state; none before the first is entered.
using StateType = std::optional<std::type_index>;

template <class State>
StateType TypeOf() {
  return typeid(State);
}

// A state is a component, or a plain class that also derives from Object.
class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

// What a state needs in order to ask for the next one.
class IStateMachineHandler {
 public:
  virtual ~IStateMachineHandler() = default;
  virtual void EnterState(StateType state) = 0;

  template <class State>
  void Enter() {
    EnterState(TypeOf<State>());
  }
};

class IStateMachineWithCurrentState : public IStateMachineHandler {
 public:
  virtual StateType CurrentState() const = 0;
};

// Does not own its states.
class StateMachine : public Object, public IStateMachineWithCurrentState {
 public:
  StateMachine() = default;
  explicit StateMachine(const std::vector<Ref<IState>>& states) { SetStates(states); }

  // The current state stays current. Throws on two of one class.
  void SetStates(const std::vector<Ref<IState>>& states);
  // Entering the current state exits and enters it again. Throws for a class that was not set.
  void EnterState(StateType state) override;
  StateType CurrentState() const override;

 private:
  std::map<StateType, Ref<IState>> _states;
  Ref<IState> _currentState;
};

}  // namespace Game::Scripts::StateMachineModule
