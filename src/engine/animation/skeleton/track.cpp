/*
 * Plays one animation at a time and blends it in over what it replaced. Advance first moves the
 * fades and gathers their travel, then plays the current entry on, telling the listener of events
 * and completions; Apply lays the result over a pose. Replaced entries hang on through `_fading`,
 * a chain from newer to older that lasts as long as the fades. Handlers may change the track, so
 * `_current` is compared again after events and completions.
 */
#include "engine/animation/skeleton/track.h"

#include "engine/core/clock.h"

namespace engine {

TrackEntry::TrackEntry(const SkeletalAnimation* animation, bool loop)
    : loop(loop),
      fade(animation ? animation->fade : 0),
      _animation(animation),
      _name(animation ? animation->name : ""),
      _duration(animation ? animation->duration : 0) {}

float TrackEntry::FadeShare() const { return _fading && _age < fade ? glm::smoothstep(0.f, fade, _age) : 1; }

Wait operator co_await(TrackHandle entry) {
  return Until([entry = std::move(entry)] { return !entry || entry->IsOver(); });
}

void Track::Set(const TrackHandle& entry) {
  DropQueue();
  Start(entry);
}

void Track::Queue(const TrackHandle& entry) {
  if (_queue.empty() && (!Current() || _current->_holding)) return Start(entry);
  _queue.push_back(entry);
}

void Track::Clear() {
  DropQueue();
  if (_current) _current->_over = true;
  _current = nullptr;
}

void Track::DropQueue() {
  for (const TrackHandle& waiting : std::exchange(_queue, {})) waiting->_over = true;
}

void Track::Start(const TrackHandle& entry) {
  if (_current) {
    _current->_over = true;
    // One that is replaced before it ever moved was never seen: fade from what was.
    entry->_fading = _current->_started ? _current : _current->_fading;
  }
  _current = entry;
  if (entry->_animation) _listener.OnEntryStarted(entry);
}

Vec2 Track::Advance(float seconds) {
  if (!_current) return {};
  // This handle keeps the entry alive when a handler replaces it. The fade goes first, as travel
  // is measured from the time before PlayOn moves it.
  const TrackHandle entry = _current;
  const Vec2 travel = AdvanceFade(*entry, seconds);
  if (entry->_animation) {
    PlayOn(entry, seconds * std::max(entry->speed, 0.f));
  } else {
    entry->_started = true;
    if (!entry->_fading) Clear();
  }
  return travel;
}

// Entries that are fading out move on in silence.
Vec2 Track::AdvanceFade(TrackEntry& entry, float seconds) {
  Vec2 travel;
  if (entry._duration > 0) {
    const float step = seconds * std::max(entry.speed, 0.f);
    // A single play of 1 second that is at 0.9 and steps 0.3 covers just the last tenth of its
    // travel.
    const float played = entry.loop ? step : Clamp(entry._duration - entry.time, 0, step);
    travel = entry._animation->travel * (played / entry._duration);
  }
  entry._age += seconds;
  if (entry._age >= entry.fade) entry._fading = nullptr;
  if (!entry._fading) return travel;

  TrackEntry& before = *entry._fading;
  const Vec2 travel_before = AdvanceFade(before, seconds);
  before.time += seconds * std::max(before.speed, 0.f);
  if (before.loop) before.time = Wrap(before.time, before._duration);
  return Lerp(travel_before, travel, entry.FadeShare());
}

// Goes round by round, so that a long frame skips no event and no completion. Any handler may replace the entry.
void Track::PlayOn(const TrackHandle& entry, float seconds) {
  bool from_start = !std::exchange(entry->_started, true);
  while (!entry->_holding) {
    const float from = entry->time;
    // A loop of 1 second at 0.9 with 0.25 to play raises events up to 1, then goes round again
    // from 0 to 0.15.
    const bool ends = from + seconds + kTimeTolerance >= entry->_duration;
    entry->time = ends ? entry->_duration : from + seconds;
    if (!RaiseEvents(entry, from, entry->time, from_start) || !ends) return;

    seconds = std::max(seconds - (entry->_duration - from), 0.f);
    from_start = true;
    // A loop counts as over from the end of its first round, though it plays on.
    entry->_over = true;
    // A loop without duration holds as well; it would otherwise go round here for ever.
    entry->_holding = !entry->loop || entry->_duration == 0;
    if (!entry->_holding) entry->time = 0;
    _listener.OnEntryCompleted(entry);
    if (_current != entry) return;
    if (!_queue.empty()) {
      const TrackHandle next = _queue.front();
      _queue.erase(_queue.begin());
      return Start(next);
    }
  }
}

// False when a handler replaced the entry.
bool Track::RaiseEvents(const TrackHandle& entry, float from, float until, bool including_from) {
  for (const auto& [time, name] : entry->_animation->events) {
    // What lies exactly at `from` was raised as the end of the span before, except at the start of
    // a round.
    if (time > until || time < from || (time == from && !including_from)) continue;
    _listener.OnEntryEvent(name);
    if (_current != entry) return false;
  }
  return true;
}

void Track::Apply(const Rig& rig, Pose& pose) const {
  if (_current) Apply(*_current, rig, pose);
}

void Track::Apply(const TrackEntry& entry, const Rig& rig, Pose& pose) {
  const float share = entry.FadeShare();
  if (share >= 1) {
    if (entry._animation) entry._animation->Apply(entry.time, pose);
    return;
  }
  // A share below 1 means that `_fading` is set. Both sides start from the same pose underneath;
  // where the older gives 10 and this one 20, a share of 0.25 makes 12.5.
  Pose own = pose;
  if (entry._animation) entry._animation->Apply(entry.time, own);
  Apply(*entry._fading, rig, pose);
  rig.Mix(pose, own, share);
}

}  // namespace engine
