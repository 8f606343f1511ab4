/*
 * Plays other timelines as parts of one lap, each from its own start time. Adding a part nests it,
 * which takes it out of the running list, so from then on it moves only through its sequence.
 * Playing goes from mark to mark and seeks the parts with their calls, while posing merely shows a
 * moment. The Sequence handles at the end reach the timeline through a weak pointer and do nothing
 * once it is gone.
 */
#include <stdexcept>

#include "engine/animation/tween/timeline.h"
#include "engine/core/clock.h"

namespace engine {

class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(Owner owner) : Timeline(owner, 0) { options.ease = Ease::Linear; }

  double End() const { return options.lap_seconds; }
  double LastAppended() const { return _last_appended; }

  void Append(std::shared_ptr<Timeline> part) {
    _last_appended = End();
    Insert(End(), std::move(part));
  }

  // Nesting comes before the length is asked for, as it turns a speed into a duration. The part's
  // delay becomes part of its start: inserted at 1 with a delay of 0.5 and a length of 2, it runs
  // from 1.5 to 3.5.
  void Insert(double at, std::shared_ptr<Timeline> part) {
    if (!part) return;
    if (part->IsNested() || part.get() == this) throw std::logic_error("a tween can be in one sequence, once");
    part->Nest();
    const double start = at + part->options.delay;
    const double end = start + part->Length();
    options.lap_seconds = std::max(options.lap_seconds, end);
    _marks.insert({start, end});
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, std::move(part)});
  }

  void Kill() override {
    Timeline::Kill();
    for (const Part& part : _parts) part.timeline->Kill();
  }

 private:
  struct Part {
    double start = 0;
    std::shared_ptr<Timeline> timeline;
  };

  // Stops at every start and end on the way, so that a long frame does all that short ones would, in their order.
  void PlayLap(double time, int, Calls calls) override {
    const int move = MoveNumber();
    // An ease that swings back must not play parts backwards, so the time reached is the least.
    const double to = std::max(EasedTime(time), _reached);
    for (auto mark = _marks.upper_bound(_reached); mark != _marks.end() && *mark < to; ++mark) {
      PlayParts(*mark, calls, move);
      if (Interrupted(move)) return;
    }
    PlayParts(to, calls, move);
  }

  void PlayParts(double time, Calls calls, int move) {
    _reached = time;
    // By index, as a callback may add parts and so move the storage.
    for (size_t i = 0; i < _parts.size() && !Interrupted(move); ++i) {
      const double into_part = time - _parts[i].start;
      if (into_part + kTimeTolerance < 0) break;
      _parts[i].timeline->Seek(std::max(into_part, 0.), calls);
    }
  }

  // Where parts share a property, the last write must be that of the part whose turn it is.
  void PoseLap(double time, int) override {
    const double at = time < 0 ? kBeforeStart : EasedTime(time);
    // Parts still to come go back to their start, the latest first, so that the earliest of them
    // has the last word.
    for (auto part = _parts.rbegin(); part != _parts.rend() && part->start > at; ++part) {
      part->timeline->Pose(kBeforeStart);
    }
    for (const Part& part : _parts) {
      if (part.start <= at) part.timeline->Pose(at - part.start);
    }
  }

  void ResetLap(bool reread_start) override {
    _reached = kBeforeStart;
    for (const Part& part : _parts) part.timeline->Reset(reread_start);
  }

  double EasedTime(double time) const {
    const bool linear = options.ease == Ease::Linear && options.ease_curve.IsEmpty();
    // An endless sequence has no whole to take a share of, so its time passes uneased.
    return linear || !std::isfinite(End()) || time >= End() ? time : Saturate(Progress(time)) * End();
  }

  std::vector<Part> _parts;  // by start; equal ones as they were added
  std::set<double> _marks;
  double _reached = kBeforeStart;
  // Join starts here: after appending 2 seconds and then 1, a joined part starts at 2.
  double _last_appended = 0;
};

Sequence::Sequence(Owner owner) : Tween(Timeline::Launch(std::make_shared<SequenceTimeline>(owner))) {}

std::shared_ptr<SequenceTimeline> Sequence::Parts() const {
  return std::static_pointer_cast<SequenceTimeline>(_timeline.lock());
}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto parts = Parts()) parts->Append(tween._timeline.lock());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto parts = Parts()) parts->Insert(parts->LastAppended(), tween._timeline.lock());
  return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (const auto parts = Parts()) parts->Insert(std::max(at, 0.f), tween._timeline.lock());
  return *this;
}

// A bare timeline that changes nothing and takes up time.
Sequence Sequence::Wait(float seconds) const {
  if (const auto parts = Parts()) parts->Append(std::make_shared<Timeline>(parts->options.target, seconds));
  return *this;
}

Sequence Sequence::Call(Callback<> callback) const { return Append(After(0, std::move(callback))); }

// A time beyond the end lengthens the sequence.
Sequence Sequence::CallAt(float at, Callback<> callback) const { return Insert(at, After(0, std::move(callback))); }

}  // namespace engine
