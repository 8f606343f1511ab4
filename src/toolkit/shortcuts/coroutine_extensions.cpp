/*
 * Builds delays, repeats and eased progress from a few private routines; the public functions
 * choose the wait and start the routine on `runner`. Callbacks are taken by value and moved in,
 * since a routine outlives the call that started it and a reference could dangle. The returned
 * handle lets the caller stop the routine or await it.
 */
#include "toolkit/shortcuts/coroutine_extensions.h"

Routine WaitForFixedUpdateSeconds(float seconds) {
  // Waits whole steps, rounding up: 2.5 steps' worth takes three. The tolerance keeps a rounding
  // remainder from costing one more step, and zero or less does not wait at all.
  for (double left = seconds; left > kTimeTolerance; left -= kPhysicsStep) co_await NextPhysicsStep();
}

namespace Game::Scripts::Extensions::CoroutineExtensions {
namespace {

template <class Awaited>
Routine CallAfter(Awaited wait, std::function<void()> call) {
  co_await wait;
  call();
}

// Never ends by itself. With a delay of 1 and an interval of 2 the calls come at about 3, 5 and 7
// seconds; `call` is copied for each round, so it stays usable.
Routine Repeat(float delay, float interval, std::function<void()> call) {
  co_await Seconds(delay);
  while (true) co_await CallAfter(Seconds(interval), call);
}

Routine PassFrames(int count) {
  for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

Routine Progress(Wait step, float duration, std::function<void(float)> onUpdate, Easing ease,
                 std::function<void()> onComplete) {
  // With a duration of 1 and frames of 0.25 s, `onUpdate` gets ease of 0, 0.25, 0.5 and 0.75 here.
  // The last value is left to the line after the loop, so that overshooting never passes more than
  // 1 to `ease`.
  for (float t = 0; t < 1;) {
    if (onUpdate) onUpdate(ease(t));
    const float seconds = step.GetKind() == Wait::Kind::PhysicsStep ? kPhysicsStep : Clock::Delta();
    // A duration of zero or less would break the division, so it jumps to the end after a single
    // wait.
    t = duration > 0 ? t + seconds / duration : 1;
    co_await step;
  }
  if (onUpdate) onUpdate(ease(1));
  if (onComplete) onComplete();
}

}  // namespace

RoutineHandle RepeatingCall(Ref<Component> runner, float delay, float interval, std::function<void()> call) {
  return runner->StartRoutine(Repeat(delay, interval, std::move(call)));
}

RoutineHandle NextFrameCall(Ref<Component> runner, std::function<void()> call) {
  return runner->StartRoutine(CallAfter(EndOfFrame(), std::move(call)));
}

RoutineHandle DelayedCall(Ref<Component> runner, float delay, std::function<void()> call) {
  return runner->StartRoutine(CallAfter(Seconds(delay), std::move(call)));
}

RoutineHandle DelayedCallFixedUpdate(Ref<Component> runner, float delay, std::function<void()> call) {
  return runner->StartRoutine(CallAfter(WaitForFixedUpdateSeconds(delay), std::move(call)));
}

RoutineHandle WaitForEndOfFrames(Ref<Component> runner, int numberOfFrames) {
  return runner->StartRoutine(PassFrames(numberOfFrames));
}

RoutineHandle LerpUpdate(Ref<Component> runner, float duration, std::function<void(float)> onUpdate, Easing ease,
                         std::function<void()> onComplete) {
  return runner->StartRoutine(
      Progress(EndOfFrame(), duration, std::move(onUpdate), std::move(ease), std::move(onComplete)));
}

RoutineHandle LerpFixedUpdate(Ref<Component> runner, float duration, std::function<void(float)> onUpdate, Easing ease,
                              std::function<void()> onComplete) {
  return runner->StartRoutine(
      Progress(NextPhysicsStep(), duration, std::move(onUpdate), std::move(ease), std::move(onComplete)));
}

// The handles belong to routines already started, so the order only decides which is awaited
// first. An empty list finishes without waiting.
Routine WaitAll(std::vector<RoutineHandle> routines) {
  for (const RoutineHandle& routine : routines) co_await routine;
}

}  // namespace Game::Scripts::Extensions::CoroutineExtensions
