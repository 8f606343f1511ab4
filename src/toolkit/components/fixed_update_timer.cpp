/*
 * Counts down by physics steps and finishes through Stop, whether time runs out or a caller ends
 * it.
 */
#include "toolkit/components/fixed_update_timer.h"

#include "media/audio/audio_controller.h"

namespace Game::Scripts::Common {

REGISTER(FixedUpdateTimer);

void FixedUpdateTimer::OnPhysicsStep() {
  const float seconds_before = std::trunc(_currentTime);
  _currentTime -= kPhysicsStep;
  const float seconds = std::trunc(_currentTime);
  // Going from 4.01 to 3.99 drops the whole seconds from 4 to 3, which ticks.
  if (seconds < seconds_before && seconds <= _timeForTick) AudioController::PlaySound(_tickSound);
  if (_currentTime <= 0) Stop();
}

void FixedUpdateTimer::AddTime(float seconds) {
  _currentTime += seconds;
  OnCurrentTimeChanged();
}

void FixedUpdateTimer::Stop() {
  _currentTime = 0;
  // Disabled before the event, so a handler can restart it.
  SetEnabled(false);
  OnCompleted();
}

}  // namespace Game::Scripts::Common
