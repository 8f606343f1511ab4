// A track plays one animation of a skeleton at a time, fading from each to the next. Higher tracks lie over lower
// ones, and change only the channels that their animations name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton/skeletal_animation.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

// One playing of an animation. Its name and duration can be read as soon as it is set.
class TrackEntry {
 public:
  // Without an animation it stands for an empty track.
  TrackEntry(const SkeletalAnimation* animation, bool loop);

  const std::string& Name() const { return _name; }
  float Duration() const { return _duration; }  // of one play at speed 1
  // Whether it has reached its end once, or never will: it was interrupted, or the animation was not found.
  bool IsOver() const { return _over; }

  bool loop = false;
  float speed = 1;  // not below 0
  float time = 0;   // seconds into the animation
  float fade = 0;   // seconds over which it takes over from the entry before
  // At the end of a single play and of each loop; never once it was interrupted. A handler may set the next.
  Event<> completed;

 private:
  friend class Track;
  friend class Puppet;

  float FadeShare() const;

  const SkeletalAnimation* _animation;
  std::string _name;
  float _duration;
  float _age = 0;  // seconds since it took over
  bool _started = false, _holding = false, _over = false;
  std::shared_ptr<TrackEntry> _fading;  // the one it is taking over from
};

// Awaiting one waits until it is over.
using TrackHandle = std::shared_ptr<TrackEntry>;
Wait operator co_await(TrackHandle entry);

class Track {
 public:
  // Told what happens while a track moves on. It may change the track.
  class Listener {
   public:
    virtual void OnEntryStarted(const TrackHandle& entry) = 0;
    virtual void OnEntryEvent(const std::string& name) = 0;
    virtual void OnEntryCompleted(const TrackHandle& entry) = 0;

   protected:
    ~Listener() = default;
  };

  explicit Track(Listener& listener) : _listener(listener) {}
  Track(const Track&) = delete;
  ~Track() { Clear(); }

  // None while the track is empty or fading to empty.
  TrackHandle Current() const { return _current && _current->_animation ? _current : nullptr; }

  // Interrupts what plays and what waits.
  void Set(const TrackHandle& entry);
  // Starts when all before it have completed; a loop counts as complete at the end of its round.
  void Queue(const TrackHandle& entry);
  void Clear();

  // Returns the root motion of these seconds, in pixels.
  Vec2 Advance(float seconds);
  void Apply(const Rig& rig, Pose& pose) const;

 private:
  void Start(const TrackHandle& entry);
  void DropQueue();
  void PlayOn(const TrackHandle& entry, float seconds);
  bool RaiseEvents(const TrackHandle& entry, float from, float until, bool including_from);
  static Vec2 AdvanceFade(TrackEntry& entry, float seconds);
  static void Apply(const TrackEntry& entry, const Rig& rig, Pose& pose);

  Listener& _listener;
  TrackHandle _current;
  std::vector<TrackHandle> _queue;
};

}  // namespace engine
