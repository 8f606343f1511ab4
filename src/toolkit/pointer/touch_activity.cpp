/*
 * A routine adds up physics steps and raises OnNonActivity each time the sum reaches the limit,
 * while a held or lifted finger sets the sum back to zero.
 */
#include "toolkit/pointer/touch_activity.h"

#include "engine/input/input.h"

namespace Additions::Utils {

TouchActivity::TouchActivity(float timeForNonActivity, Ref<Game::Cooking::ICoroutineRunner> runner)
    : _runner(runner), _timeForNonActivity(timeForNonActivity) {
  Start();
}

void TouchActivity::Start() {
  Stop();
  _watch = _runner->Run(Watch());
}

void TouchActivity::RegisterActivity() {
  Reset();
  OnActivityRegistered();
}

void TouchActivity::Reset() {
  _time = 0;
  _useNonActivity = true;
}

Routine TouchActivity::Watch() {
  while (true) {
    co_await NextPhysicsStep();
    if (Input::PointerHeld(Input::Reader::Interface) || Input::PointerReleased(Input::Reader::Interface))
      RegisterActivity();
    // While switched off, the sum stands still; the next touch switches counting on again through
    // Reset.
    if (!_useNonActivity || (_time += kPhysicsStep) < _timeForNonActivity) continue;
    _time = 0;
    OnNonActivity();
  }
}

}  // namespace Additions::Utils
