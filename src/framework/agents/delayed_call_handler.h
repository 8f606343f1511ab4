// Calls back after a number of seconds, unless the scene is left first. An undestroyable call waits through scene
// changes, for as long as its callback's owner lives.
#pragma once

#include "framework/framework.h"

namespace QEL {

struct DelayedCallHandler {
  // In real time, which goes on while the game is paused.
  static RoutineHandle DelayedCall(Callback<> callback, float t, bool undestroyable = false);
  static RoutineHandle DelayedCallScaled(Callback<> callback, float t, bool undestroyable = false);
  static void StopDelayedCall(RoutineHandle handle) { handle.Stop(); }

  // A time shorter than a frame means the next frame, and gives no handle.
  static RoutineHandle Invoke(Callback<> callback, float time, bool realtime = false, bool undestroyable = false);
  static RoutineHandle InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime = false,
                                       bool undestroyable = false);
};

}  // namespace QEL
