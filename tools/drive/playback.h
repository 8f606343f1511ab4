// The driven game's time. It moves only when told, in frames of one fixed length, and keeps what happened in them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/data.h"
#include "engine/platform/window.h"

namespace drive {

struct Options;

class Playback {
 public:
  explicit Playback(const Options& options);
  Playback(const Playback&) = delete;

  double Time() const;
  // At least one for any time above 0.
  int FramesIn(double seconds) const;
  // Neither does anything once the game is quitting.
  void Step();
  void Run(double seconds);
  // The same, with each frame's wall time and the textures that it made.
  engine::Data::List RunTimed(double seconds);
  // Keeps a window alive between commands.
  void Idle();

  // Each gives what has gathered since its last call.
  engine::Data::List TakeEvents();
  engine::Data TakeStats();

 private:
  void Measure();

  const int _frames_per_second;
  const bool _draws;
  std::optional<engine::Window> _window;
  int64_t _frames = 0;
  engine::Data::List _events;

  // Frames that nobody sees are made ready for drawing only once somebody has asked what they cost.
  bool _rehearses = false;
  std::vector<double> _frame_milliseconds;
  std::vector<double> _whole_frame_milliseconds;  // on the wall clock, with drawing and the driver
  int _most_draw_calls = 0, _most_triangles = 0, _most_vertices = 0;
  bool _loads_in_frame = false;
  double _load_frame_milliseconds = 0;  // the whole frame in which the last scene came in
  struct {
    double main = 0, all = 0;  // of the main thread, and of all threads with the rasteriser's
  } _load_frame_processor;     // in that frame
};

}  // namespace drive
