// What stands behind a Tween handle: a delay, then one or more laps of something, with callbacks on the way.
// Subclasses say what a lap shows. Only the tween sources include this.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween/tween.h"
#include "engine/core/curve.h"

namespace engine {

class Timeline {
 public:
  using Callbacks = std::vector<Callback<>>;
  // Which callbacks a move of the playhead makes. The final ones are those of the outermost timeline's completion.
  enum class Calls { All, Final, None };

  // The time that shows the start even of a lap without length.
  static constexpr double kBeforeStart = -1;

  struct Options {
    Owner target;
    std::vector<Owner> owners;
    double delay = 0;
    double lap_seconds = 0;
    bool by_speed = false;  // then `lap_seconds` holds the speed until the distance is known
    int laps = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve ease_curve;  // in place of `ease` unless empty
    bool relative = false;
    bool long_way = false;
    bool keep = false;
    bool paused = false;
    float time_scale = 1;
    TweenClock clock = TweenClock::Scaled;
    Callbacks on_start, on_update, on_loop, on_complete;
    std::vector<Callback<int>> on_waypoint;
  };

  Timeline(Owner target, float seconds);
  virtual ~Timeline() = default;

  // Lets it play from the next tween phase on, and keeps it until it is killed or done.
  static Tween Launch(std::shared_ptr<Timeline> timeline);
  // Those that play by themselves, in the order they were made. A copy: callbacks may start and kill others.
  static std::vector<std::shared_ptr<Timeline>> Running();

  bool IsAlive() const;
  bool IsFinished() const { return _finished; }
  bool IsEndless() const;
  bool IsNested() const { return _nested; }
  double Length() const;  // of all laps, without the delay
  double Elapsed() const { return _time; }

  void Advance(double seconds);
  void Complete(Calls calls);
  void Rewind();
  virtual void Kill();

  // For a sequence, which takes its parts out of the running list and plays them itself. Times are after the delay.
  void Nest();
  void Seek(double time, Calls calls);
  // Shows any moment, earlier or later, without callbacks and without moving the playhead.
  void Pose(double time);
  // Makes it ready to be played again, from the values it first found or from those it will find then.
  void Reset(bool reread_start);

  Options options;

 protected:
  // Reads the start values.
  virtual void Begin() {}
  // How far a lap goes, for tweens by speed. Asked after Begin.
  virtual float Distance() const { return 0; }
  // Shows the moment `time` of a lap, `added` whole ways further on.
  virtual void PoseLap(double /*time*/, int /*added*/) {}
  // The same on the way forwards, with the callbacks that lie within the lap.
  virtual void PlayLap(double time, int added, Calls) { PoseLap(time, added); }
  virtual void ResetLap(bool /*reread_start*/) {}

  bool HasBegun() const { return _begun; }
  // The eased part of the way at a moment of a lap.
  float Progress(double time) const;
  // A callback may kill, restart or complete the timeline that calls it. The move that it interrupts, known by the
  // number it had at its start, must then do no more.
  int MoveNumber() const { return _move_number; }
  bool Interrupted(int move) const { return move != _move_number || !IsAlive(); }

 private:
  struct Moment {
    int lap = 0;
    double time = 0;
  };

  void Prepare();
  Moment MomentAt(double time) const;
  bool GoesBackwards(int lap) const { return options.loop == Loop::BackAndForth && lap % 2 == 1; }
  int AddedWays(int lap) const { return options.loop == Loop::Incremental ? lap : 0; }
  void Show(Moment moment);
  void Play(Moment moment, Calls calls);
  void StartNextLap();
  // False when interrupted.
  bool Call(const Callbacks& callbacks, int move);

  double _waited = 0;
  double _time = 0;
  int _lap = 0;
  int _move_number = 0;
  bool _begun = false;    // has read its start values
  bool _started = false;  // has played since it was made or reset
  bool _finished = false;
  bool _killed = false;
  bool _nested = false;
};

}  // namespace engine
