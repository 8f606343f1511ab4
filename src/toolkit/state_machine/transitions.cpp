/*
 * Looks for the first rule able to judge a pair and falls back to a fixed answer.
 */
#include "toolkit/state_machine/transitions.h"

namespace Game::Scripts::StateMachineModule {

bool PriorityTransition::IsCanProvideResult(StateType from, StateType to) const {
  return _statesPriority.contains(from) && _statesPriority.contains(to);
}

bool PriorityTransition::IsCanTransit(StateType from, StateType to) const {
  // Throws for a state without a priority, so IsCanProvideResult must have said yes first. From 0
  // to 1 the rise is 1, which is allowed.
  const int rise = _statesPriority.at(to) - _statesPriority.at(from);
  return rise > 0 || (rise == 0 && _equalAllow);
}

bool TransitionsHandler::IsCanTransit(StateType from, StateType to) const {
  for (const auto& transition : _transitions) {
    if (transition->IsCanProvideResult(from, to)) return transition->IsCanTransit(from, to);
  }
  return _resultIfNotExist;
}

}  // namespace Game::Scripts::StateMachineModule
