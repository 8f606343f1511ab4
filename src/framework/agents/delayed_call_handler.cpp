/*
 * Turns delays into waits for CoroutineHandler, where undestroyable is the opposite of binding to
 * the scene.
 */
#include "framework/agents/delayed_call_handler.h"

#include "framework/agents/coroutine_handler.h"
#include "framework/agents/next_frame_call.h"

namespace QEL {
namespace {

Wait Delay(float seconds, bool realtime) { return realtime ? RealSeconds(seconds) : Seconds(seconds); }

void Require(const Callback<>& callback) {
  if (callback == nullptr) throw std::invalid_argument("callback is missing");
}

}  // namespace

RoutineHandle DelayedCallHandler::DelayedCall(Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

// A time shorter than the current frame goes to NextFrameCall: at a delta of 0.016, 0.01 does so
// while 0.5 starts a routine. On that path the handle is empty and the realtime and undestroyable
// flags play no part.
RoutineHandle DelayedCallHandler::Invoke(Callback<> callback, float time, bool realtime, bool undestroyable) {
  Require(callback);
  if (time >= Clock::Delta()) return CoroutineHandler::Start(Delay(time, realtime), callback, !undestroyable);
  NextFrameCall::Add(std::move(callback));
  return {};
}

// The first call comes after one full interval, not at once. Zero and negative rates both throw.
RoutineHandle DelayedCallHandler::InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
  Require(callback);
  if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace QEL
