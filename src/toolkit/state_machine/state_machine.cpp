/*
 * Keeps states in a map keyed by their dynamic class, so that a switch needs only a type.
 */
#include "toolkit/state_machine/state_machine.h"

namespace Game::Scripts::StateMachineModule {
namespace {

StateType ClassOf(const IState& state) { return typeid(state); }

}  // namespace

void StateMachine::SetStates(const std::vector<Ref<IState>>& states) {
  _states.clear();
  for (const Ref<IState>& state : states) {
    if (!_states.emplace(ClassOf(*state), state).second) throw std::invalid_argument("two states of one class");
  }
}

void StateMachine::EnterState(StateType state) {
  if (_currentState) _currentState->Exit();
  const auto next = _states.find(state);
  // An empty type is never a key, so it ends here as well.
  if (next == _states.end()) throw std::out_of_range(fmt::format("no state {} was set", state ? state->name() : ""));
  // Set before Enter, so that a state which switches again from its own Enter is the one exited.
  _currentState = next->second;
  _currentState->Enter();
}

StateType StateMachine::CurrentState() const { return _currentState ? ClassOf(*_currentState) : std::nullopt; }

}  // namespace Game::Scripts::StateMachineModule
