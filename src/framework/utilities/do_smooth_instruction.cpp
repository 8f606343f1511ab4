/*
 * Steps a vector from start to target once a frame, a single float travelling as its x. The
 * setters change the object in place, and Play then drives a copy through Step until no run is
 * left, and raises the completion event once, after the last run.
 */
#include "framework/utilities/do_smooth_instruction.h"

#include "framework/utilities/utils.h"

namespace QEL {

// A duration of zero or less starts on the target, so the first Step reports the end value and
// finishes the run.
DoSmoothInstruction::DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> onChange)
    : startValue(from),
      current(duration > 0 ? from : to),
      target(to),
      _speed(Utils::CalcMultiplier(current, to, duration)),
      _change_vector(std::move(onChange)) {}

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(from, 0, 0), Vec3(to, 0, 0), duration, {}) {
  _change_float = std::move(onChange);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(const Callback<>& action) {
  _complete.Add(action);
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool yoyo) {
  // Counts the runs after the first: 3 becomes 2, while a negative count stays as it is and Step
  // never lowers it.
  _runs_left = loopCount > 0 ? loopCount - 1 : loopCount;
  likeYoyo = yoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  startValue = current;
  return *this;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction move) {
  while (move.Step()) co_await NextFrame();
  move._complete.Raise();
}

bool DoSmoothInstruction::Step() {
  current = Approach(current, target, _speed * (unscaledTime ? Clock::RealDelta() : Clock::Delta()));
  _change_float(current.x);
  _change_vector(current);
  if (current != target) return true;
  if (_runs_left == 0) return false;

  if (_runs_left > 0) --_runs_left;
  // Going from 0 to 1, the swap makes 1 the start and 0 the target, so the next run sets out from
  // where this one ended. Without it the value jumps back to 0.
  if (likeYoyo) std::swap(startValue, target);
  current = startValue;
  return true;
}

}  // namespace QEL
