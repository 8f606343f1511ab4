// Rules on which state may follow which. The first rule that judges a pair decides.
//
//   TransitionsHandler rules{true, SameTransition(false), PriorityTransition({{TypeOf<Idle>(), 0}, {TypeOf<Hit>(), 1}},
//   false)};
#pragma once

#include "toolkit/state_machine/state_machine.h"

namespace Game::Scripts::StateMachineModule {

// A rule is asked in two steps: whether it can judge the pair, then for its verdict. The verdict
// counts only after a yes to the first, and implementations may rely on that.
class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual bool IsCanProvideResult(StateType from, StateType to) const = 0;
  virtual bool IsCanTransit(StateType from, StateType to) const = 0;
};

// Judges exactly one pair.
class Transition : public ITransition {
 public:
  Transition(StateType from, StateType to) : From(from), To(to) {}
  bool IsCanProvideResult(StateType from, StateType to) const override { return from == From && to == To; }

  // An empty From matches the time before any state was entered.
  const StateType From, To;
};

// Gives a fixed verdict on its pair, so one placed ahead of a broader rule makes an exception to
// it.
class BooleanTransition : public Transition {
 public:
  BooleanTransition(StateType from, StateType to, bool result) : Transition(from, to), _result(result) {}
  bool IsCanTransit(StateType, StateType) const override { return _result; }

 private:
  bool _result;
};

// Judges re-entering the current state.
class SameTransition : public ITransition {
 public:
  explicit SameTransition(bool result) : _result(result) {}
  bool IsCanProvideResult(StateType from, StateType to) const override { return from == to; }
  bool IsCanTransit(StateType, StateType) const override { return _result; }

 private:
  bool _result;
};

// A state of higher priority may interrupt one of lower.
class PriorityTransition : public ITransition {
 public:
  PriorityTransition(std::map<StateType, int> statesPriority, bool equalAllow)
      : _statesPriority(std::move(statesPriority)), _equalAllow(equalAllow) {}
  bool IsCanProvideResult(StateType from, StateType to) const override;
  bool IsCanTransit(StateType from, StateType to) const override;

 private:
  std::map<StateType, int> _statesPriority;
  // Whether states of equal priority may follow each other; this covers re-entry too, unless an
  // earlier rule judges it.
  bool _equalAllow;
};

// With the rules in the example above, Idle to Hit passes, Hit to Idle fails on priority, and Hit
// to Hit is stopped by the SameTransition. A pair with a class not listed there gets
// resultIfNotExist, here true.
class TransitionsHandler {
 public:
  template <class... Rules>
  explicit TransitionsHandler(bool resultIfNotExist, Rules... transitions) : _resultIfNotExist(resultIfNotExist) {
    SetTransitions(std::move(transitions)...);
  }

  template <class... Rules>
  void SetTransitions(Rules... transitions) {
    // Replaces the whole list and keeps the argument order, which is the order of precedence. Each
    // rule is held by pointer, so its own class survives.
    _transitions = {std::make_shared<Rules>(std::move(transitions))...};
  }
  bool IsCanTransit(StateType from, StateType to) const;

 private:
  std::vector<std::shared_ptr<const ITransition>> _transitions;
  bool _resultIfNotExist;
};

}  // namespace Game::Scripts::StateMachineModule
