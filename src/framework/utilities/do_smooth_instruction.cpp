#include "framework/utilities/do_smooth_instruction.h"

#include "framework/utilities/utils.h"

namespace QEL {

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : _start(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _speed(Utils::CalcMultiplier(_current, target, duration)),
      _change_vector(std::move(onChange)) {}

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, {}) {
  _change_float = std::move(onChange);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(const Callback<>& action) {
  _complete.Add(action);
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  _unscaled_time = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  _runs_left = loopCount > 0 ? loopCount - 1 : loopCount;
  _like_yoyo = likeYoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(_current, _target);
  _start = _current;
  return *this;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction move) {
  while (move.Step()) co_await NextFrame();
  move._complete.Raise();
}

bool DoSmoothInstruction::Step() {
  _current = Approach(_current, _target, _speed * (_unscaled_time ? Clock::RealDelta() : Clock::Delta()));
  _change_float(_current.x);
  _change_vector(_current);
  if (_current != _target) return true;
  if (_runs_left == 0) return false;

  if (_runs_left > 0) --_runs_left;
  if (_like_yoyo) std::swap(_start, _target);
  _current = _start;
  return true;
}

}  // namespace QEL
