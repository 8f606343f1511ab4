// Notices that nobody has touched the screen for a while, again and again: the cue for a hint.
#pragma once

#include "toolkit/patterns/coroutine_runner.h"

namespace Additions::Utils {

class TouchActivity : public Object {
 public:
  // Starts watching.
  TouchActivity(float timeForNonActivity, Ref<Game::Cooking::ICoroutineRunner> runner);

  void Start();  // afresh, never twice
  void Stop() { _watch.Stop(); }
  void RegisterActivity();  // as a touch does
  void Reset();             // the same, without the event
  void RegistryOnNonActivity(bool use) { _useNonActivity = use; }
  void SetTimeForNonActivity(float time) { _timeForNonActivity = time; }

  Event<> OnActivityRegistered, OnNonActivity;

 private:
  Routine Watch();

  Ref<Game::Cooking::ICoroutineRunner> _runner;
  RoutineHandle _watch;
  bool _useNonActivity = true;
  float _timeForNonActivity;
  float _time = 0;
};

}  // namespace Additions::Utils
