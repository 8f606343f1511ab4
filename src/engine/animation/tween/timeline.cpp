/*
 * Advances every running tween once a frame or physics step, by the clock it has chosen. Advance
 * uses up the delay and passes the rest to Seek, which finds the lap and the time within it, plays
 * the laps on the way and makes the calls. Subclasses supply the start, the pose and the reset of
 * a lap. Callbacks may seek, reset or kill the timeline that calls them, so after each one Seek
 * checks whether it was interrupted.
 */
#include "engine/animation/tween/timeline.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

std::vector<std::shared_ptr<Timeline>> running;

template <class SecondsOn>
void AdvanceRunning(SecondsOn seconds_on) {
  // By index and up to the present end: what callbacks start plays from the next frame on.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the timeline itself, so it stays valid when a callback launches another and the
    // list grows. Removal waits until the loop is done.
    Timeline& timeline = *running[i];
    const std::optional<float> seconds = seconds_on(timeline.options.clock);
    if (!seconds || timeline.IsNested()) continue;
    if (!Guarded(timeline.options.target, "a tween", [&] { timeline.Advance(*seconds); })) timeline.Kill();
  }
  std::erase_if(running, [](const auto& timeline) { return timeline->IsNested() || !timeline->IsAlive(); });
}

void AdvanceWithFrame() {
  AdvanceRunning([](TweenClock clock) -> std::optional<float> {
    if (clock == TweenClock::Physics) return std::nullopt;
    return clock == TweenClock::Real ? Clock::RealDelta() : Clock::Delta();
  });
}

void AdvanceWithPhysics() {
  AdvanceRunning([](TweenClock clock) -> std::optional<float> {
    return clock == TweenClock::Physics ? std::optional(Clock::Delta()) : std::nullopt;
  });
}

}  // namespace

FRAME_SYSTEM(Phase::Tweens, AdvanceWithFrame);
FRAME_SYSTEM(Phase::PhysicsTweens, AdvanceWithPhysics);

Timeline::Timeline(Owner target, float seconds) {
  options.target = target;
  // A negative or non-finite duration becomes 0.
  options.lap_seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
}

Tween Timeline::Launch(std::shared_ptr<Timeline> timeline) {
  running.push_back(timeline);
  return Tween(timeline);
}

std::vector<std::shared_ptr<Timeline>> Timeline::Running() {
  std::vector<std::shared_ptr<Timeline>> playing = running;
  std::erase_if(playing, [](const auto& timeline) { return timeline->IsNested() || !timeline->IsAlive(); });
  return playing;
}

bool Timeline::IsAlive() const {
  return !_killed && options.target && std::ranges::all_of(options.owners, &Owner::operator bool);
}

bool Timeline::IsEndless() const { return Length() == kEndless; }

double Timeline::Length() const { return options.laps < 0 ? kEndless : options.lap_seconds * options.laps; }

void Timeline::Advance(double seconds) {
  if (options.paused || _finished) return;
  seconds *= options.time_scale;
  // With 0.1 of the delay left, a frame of 0.25 waits 0.1 and plays 0.15.
  const double wait = std::clamp(options.delay - _waited, 0., seconds);
  _waited += wait;
  if (_waited + kTimeTolerance >= options.delay) Seek(_time + seconds - wait, Calls::All);
}

void Timeline::Complete(Calls calls) {
  if (!IsEndless()) Seek(kEndless, calls);
}

void Timeline::Rewind() {
  if (!IsAlive()) return;
  // Posing comes first, while the start value is still known; the reset keeps that value for the
  // next play.
  Pose(kBeforeStart);
  Reset(false);
}

void Timeline::Kill() { _killed = true; }

void Timeline::Nest() {
  _nested = true;
  if (!options.by_speed || !IsAlive()) return;
  // The sequence needs the length now, so the way is measured from where things stand now.
  Prepare();
  // The start is read again when its turn comes, but the duration stays as measured here.
  _begun = false;
}

void Timeline::Seek(double time, Calls calls) {
  if (_finished || !IsAlive()) return;
  // A seek or reset from within a callback raises the number, which tells this call that it is
  // outdated.
  const int move = ++_move_number;
  const bool all_calls = calls == Calls::All;
  if (!std::exchange(_started, true) && all_calls && !Call(options.on_start, move)) return;
  if (!_begun) Prepare();

  const bool ends = time + kTimeTolerance >= Length();
  _time = ends ? Length() : time;
  const Moment moment = MomentAt(_time);
  // With laps of 1 second, going from 0.5 to 2.25 ends laps 0 and 1, each with its on_loop, and
  // then plays lap 2 at 0.25.
  while (_lap < moment.lap) {
    Play({_lap, options.lap_seconds}, calls);
    if (Interrupted(move) || (all_calls && !Call(options.on_loop, move))) return;
    StartNextLap();
  }
  Play(moment, calls);
  if (Interrupted(move) || !Call(options.on_update, move) || !ends) return;
  if (all_calls && !Call(options.on_loop, move)) return;

  _finished = true;
  // Calls::Final skips the start and loop calls but still makes this one.
  if (calls != Calls::None && !Call(options.on_complete, move)) return;
  if (!options.keep && !_nested) Kill();
}

void Timeline::Pose(double time) {
  if (_begun && IsAlive()) Show(time < 0 ? Moment{0, kBeforeStart} : MomentAt(time));
}

void Timeline::Reset(bool reread_start) {
  ++_move_number;
  _waited = _time = 0;
  _lap = 0;
  _started = _finished = false;
  if (reread_start) _begun = false;
  ResetLap(reread_start);
}

float Timeline::Progress(double time) const {
  // A lap without length counts as finished at once, which also avoids dividing by 0.
  const float t = time < 0 ? 0 : time >= options.lap_seconds ? 1 : float(time / options.lap_seconds);
  return options.ease_curve.IsEmpty() ? Eased(options.ease, t)
                                      : options.ease_curve.At(t * options.ease_curve.EndTime());
}

void Timeline::Prepare() {
  _begun = true;
  Begin();
  // Until now `lap_seconds` held a speed: a distance of 300 at 100 takes 3 seconds. The flag is
  // cleared so that this happens once.
  if (!std::exchange(options.by_speed, false)) return;
  const double speed = options.lap_seconds;
  options.lap_seconds = speed > 0 ? Distance() / speed : 0;
}

Timeline::Moment Timeline::MomentAt(double time) const {
  // The very end belongs to the last lap: two laps of 1 second at time 2 give lap 1 at 1, not lap
  // 2 at 0.
  if (time + kTimeTolerance >= Length()) return {options.laps - 1, options.lap_seconds};
  if (options.lap_seconds == kEndless) return {0, time};
  // Endless laps without length: one a frame is all that can be played.
  if (options.lap_seconds == 0) return {_lap + 1, 0};
  const int lap = static_cast<int>((time + kTimeTolerance) / options.lap_seconds);
  return {lap, std::max(time - lap * options.lap_seconds, 0.)};
}

void Timeline::Show(Moment moment) {
  if (!GoesBackwards(moment.lap)) return PoseLap(moment.time, AddedWays(moment.lap));
  // Mirrors the time: 0.5 into a lap of 2 seconds shows 1.5.
  PoseLap(moment.time < options.lap_seconds ? options.lap_seconds - moment.time : kBeforeStart, 0);
}

void Timeline::Play(Moment moment, Calls calls) {
  // Laps that go backwards are only shown, so nothing inside them makes calls.
  if (GoesBackwards(moment.lap)) return Show(moment);
  PlayLap(moment.time, AddedWays(moment.lap), calls == Calls::All ? Calls::All : Calls::None);
}

void Timeline::StartNextLap() {
  ++_lap;
  if (GoesBackwards(_lap)) return;
  // Restart returns to the old start, while Incremental has the parts read a new start from where
  // they stand.
  if (options.loop == Loop::Restart) PoseLap(kBeforeStart, 0);
  ResetLap(options.loop == Loop::Incremental);
}

bool Timeline::Call(const Callbacks& callbacks, int move) {
  for (size_t i = 0; i < callbacks.size() && !Interrupted(move); ++i) {
    const Callback<> callback = callbacks[i];  // it may add to its own list
    callback();
  }
  return !Interrupted(move);
}

}  // namespace engine
