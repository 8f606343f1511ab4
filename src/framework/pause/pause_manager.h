// The game's pause: time stands still and sound is held. It follows the application into the background and back,
// unless the player has paused by hand or a full-screen ad is showing.
#pragma once

#include "framework/core/safe_event.h"

namespace QEL {

class PauseManager {
 public:
  static inline SafeEvent<bool> OnPause;

  // Resuming sets the time scale to 1, whatever it was before.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!pauseState); }
  static bool IsPaused() { return pauseState; }

  static void StaticAwake();

 private:
  static void ApplyPauseState(bool state);
  static void FollowApplication(bool paused);
  static Routine KeepTimeStill();

  static inline bool pauseState = false, allowAppPause = true;
};

}  // namespace QEL
