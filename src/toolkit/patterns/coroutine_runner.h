// What a plain object asks of a component in order to run routines.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::Interfaces {

class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  virtual void RunCoroutine(Routine routine) = 0;
};

namespace CoroutineRunnerExtensions {

inline void DelayedCall(ICoroutineRunner& runner, float delay, Callback<> action) {
  runner.RunCoroutine([](float seconds, Callback<> call) -> Routine {
    co_await Seconds(seconds);
    call();
  }(delay, std::move(action)));
}

}  // namespace CoroutineRunnerExtensions
}  // namespace Game::Scripts::Interfaces

namespace Game::Cooking {

// Its routines are stopped through their handles.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  virtual RoutineHandle Run(Routine routine) = 0;
};

}  // namespace Game::Cooking
