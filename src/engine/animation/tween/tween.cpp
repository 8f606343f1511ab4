/*
 * The calls on a handle reach the Timeline behind it through With, which does nothing when that
 * timeline is gone and hands the tween back either way, so a chain runs on harmlessly. Options and
 * callbacks are written straight into the timeline's `options`, which it reads while it plays. New
 * timelines go through Launch, and the calls that take an Owner visit the running ones with
 * exactly that target.
 */
#include "engine/animation/tween/tween.h"

#include "engine/animation/tween/motions.h"

namespace engine {
namespace {

template <class Visit>
void ForEachOn(Owner target, Visit visit) {
  // Running gives a copy of shared pointers, so a visit may kill or start timelines without
  // upsetting the loop. One that an earlier visit killed is still visited.
  for (const std::shared_ptr<Timeline>& timeline : Timeline::Running()) {
    if (timeline->options.target == target) visit(*timeline);
  }
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the timeline in existence until the change returns, even when the change kills
  // it or runs callbacks that do.
  if (const auto timeline = _timeline.lock()) change(*timeline);
  return *this;
}

// Numbers, vectors and colours all arrive packed in a Vec4, so one Motion class serves them.
Tween Tween::Channels(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
  return Timeline::Launch(std::make_shared<Motion>(target, Property{std::move(get), std::move(set)}, to, seconds));
}

// A plain Timeline shows nothing, so only its length and its completion count. Its target is the
// callback's owner: KillAll on that owner cancels the call, and CompleteAll makes it at once.
Tween Tween::After(float seconds, Callback<> callback) {
  return Timeline::Launch(std::make_shared<Timeline>(callback.GetOwner(), seconds)).Then(callback);
}

void Tween::KillAll(Owner target) {
  ForEachOn(target, [](Timeline& t) { t.Kill(); });
}

void Tween::CompleteAll(Owner target) {
  ForEachOn(target, [](Timeline& t) { t.Complete(Timeline::Calls::Final); });
}

void Tween::PauseAll(Owner target) {
  ForEachOn(target, [](Timeline& t) { t.options.paused = true; });
}

void Tween::ResumeAll(Owner target) {
  ForEachOn(target, [](Timeline& t) { t.options.paused = false; });
}

bool Tween::AnyOn(Owner target) {
  bool any = false;
  // A finished timeline may still be listed when it is kept, so being listed is not enough. A
  // paused one counts.
  ForEachOn(target, [&](Timeline& t) { any |= !t.IsFinished(); });
  return any;
}

Tween Tween::Ease(engine::Ease ease) const {
  return With([&](Timeline& t) {
    t.options.ease = ease;
    // A curve that is not empty wins over `ease`, so one set earlier would make this call useless
    // if it stayed.
    t.options.ease_curve = {};
  });
}

Tween Tween::Ease(const Curve& curve) const {
  return With([&](Timeline& t) { t.options.ease_curve = curve; });
}

Tween Tween::Flashes(int count) const {
  std::vector<Vec2> zigzag;
  // The keys alternate between 0 and 1. A count of 3 gives (0,0), (1,1), (2,0), (3,1) and ends on
  // 1; a count of 2 ends on 0.
  for (int i = 0; i <= count; ++i) zigzag.emplace_back(i, i % 2);
  return Ease(Curve::Linear(zigzag));
}

Tween Tween::Loops(int count, Loop loop) const {
  return With([&](Timeline& t) {
    // Zero laps become one, while kForever passes through as it is.
    t.options.laps = count == 0 ? 1 : count;
    t.options.loop = loop;
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& t) { t.options.delay = std::max(seconds, 0.f); });
}

Tween Tween::Relative() const {
  return With([](Timeline& t) { t.options.relative = true; });
}

Tween Tween::BySpeed() const {
  return With([](Timeline& t) { t.options.by_speed = true; });
}

Tween Tween::LongWay() const {
  return With([](Timeline& t) { t.options.long_way = true; });
}

Tween Tween::RealTime(bool real) const {
  // False chooses the scaled clock, also for a tween that was on physics time.
  return With([&](Timeline& t) { t.options.clock = real ? TweenClock::Real : TweenClock::Scaled; });
}

Tween Tween::PhysicsTime() const {
  return With([](Timeline& t) { t.options.clock = TweenClock::Physics; });
}

Tween Tween::TimeScale(float scale) const {
  return With([&](Timeline& t) { t.options.time_scale = std::max(scale, 0.f); });
}

Tween Tween::DiesWith(Owner owner) const {
  return With([&](Timeline& t) { t.options.owners.push_back(owner); });
}

Tween Tween::Keep() const {
  return With([](Timeline& t) { t.options.keep = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
  // With runs the change at most once, so the callback can be moved out of the parameter.
  return With([&](Timeline& t) { t.options.on_start.push_back(std::move(callback)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return With([&](Timeline& t) { t.options.on_update.push_back(std::move(callback)); });
}

Tween Tween::OnLoop(Callback<> callback) const {
  return With([&](Timeline& t) { t.options.on_loop.push_back(std::move(callback)); });
}

Tween Tween::Then(Callback<> callback) const {
  return With([&](Timeline& t) { t.options.on_complete.push_back(std::move(callback)); });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
  return With([&](Timeline& t) { t.options.on_waypoint.push_back(std::move(callback)); });
}

bool Tween::IsActive() const {
  const auto timeline = _timeline.lock();
  return timeline && timeline->IsAlive() && (!timeline->IsFinished() || timeline->options.keep);
}

bool Tween::IsPlaying() const {
  const auto timeline = _timeline.lock();
  return timeline && timeline->IsAlive() && !timeline->IsFinished() && !timeline->options.paused;
}

float Tween::Elapsed() const { return IsActive() ? static_cast<float>(_timeline.lock()->Elapsed()) : 0; }

float Tween::Length() const { return IsActive() ? static_cast<float>(_timeline.lock()->Length()) : 0; }

Tween Tween::Pause() const {
  return With([](Timeline& t) { t.options.paused = true; });
}

Tween Tween::Resume() const {
  return With([](Timeline& t) { t.options.paused = false; });
}

// Rewind leaves the tween paused, so Resume has to come second.
void Tween::Restart() const {
  Rewind();
  Resume();
}

void Tween::Rewind() const {
  Pause().With([](Timeline& t) { t.Rewind(); });
}

void Tween::Kill() const {
  With([](Timeline& t) { t.Kill(); });
}

void Tween::Complete() const {
  With([](Timeline& t) { t.Complete(Timeline::Calls::Final); });
}

void Tween::CompleteWithCallbacks() const {
  With([](Timeline& t) { t.Complete(Timeline::Calls::All); });
}

Wait Tween::operator co_await() const {
  // The wait holds only a weak pointer: it neither keeps the timeline alive nor depends on this
  // handle. A kill ends it just as completion does, an empty handle ends it at the first check,
  // and a paused tween keeps it waiting.
  return Until([weak = _timeline] {
    const auto timeline = weak.lock();
    return !timeline || !timeline->IsAlive() || timeline->IsFinished();
  });
}

}  // namespace engine
