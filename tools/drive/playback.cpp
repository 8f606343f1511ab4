/*
 * Moves the game on by frames of fixed length and gathers what they cost. Run and RunTimed turn
 * seconds into frames and call Step, which looks after the window, counts the frame and, unless
 * the game is paused, has Measure run it. Journal entries and measurements pile up until
 * TakeEvents and TakeStats hand them over and start afresh. Play time comes from the count of
 * frames, so a slow machine does not stretch it.
 */
#include "drive/playback.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <utility>

#include <malloc.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "drive/options.h"
#include "engine/core/frame.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/render/models/model_shape.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using namespace engine;

// A double, so that whole byte counts divided by it keep their fraction.
constexpr double kBytesPerMegabyte = 1 << 20;

// Processor time, so that a busy machine does not show in the figures.
double OwnMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  // Time that the renderer counts as the graphics driver's is taken off: 2.5 s of thread time less
  // 0.5 s gives 2000.
  return (time.tv_sec + time.tv_nsec * 1e-9 - Renderer::DriverSeconds()) * 1000;
}

// The clock chosen decides whether one thread or the whole process is counted; callers use the
// difference of two readings.
double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return (time.tv_sec + time.tv_nsec * 1e-9) * 1000;
}

double ResidentMegabytes() {
  double all_pages = 0, resident_pages = 0;
  // The first two numbers are total and resident pages. With pages of 4096 bytes, 256 resident
  // ones make 1 MB; if the file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * getpagesize() / kBytesPerMegabyte;
}

// What the game holds allocated now, whatever the allocator keeps of what was freed: the sanitizers' allocator holds
// hundreds of megabytes of that, so as to catch a late use of it, and gives it back as its clock says.
double HeapMegabytes() {
#if __has_feature(address_sanitizer)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kBytesPerMegabyte;
#else
  // Blocks that the allocator maps on their own are counted apart from the rest of the heap, so
  // both numbers are added.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
#endif
}

// The most that was ever resident, as the system counts it.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The system gives this figure in kilobytes: 2048 becomes 2.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

Data Summary(std::vector<double> times) {
  // One zero stands in for an empty list, so that the mean does not divide by zero and back() has
  // an element.
  if (times.empty()) times = {0};
  std::ranges::sort(times);
  return Data::Map{{"mean", std::reduce(times.begin(), times.end()) / times.size()},
                   {"p99", times[(times.size() - 1) * 99 / 100]},
                   {"max", times.back()}};
}

}  // namespace

Playback::Playback(const Options& options)
    : _frames_per_second(options.frames_per_second), _draws(options.draw || options.window) {
  // Each entry is stamped with play time, not the machine's: during the third frame at 60 a second
  // that is 0.05.
  Journal::Listen([this](std::string_view kind, std::string_view name, const Data& details) {
    Data& event = _events.emplace_back(Data::Map{{"time", Time()}, {"kind", kind}, {"name", name}});
    for (const auto& [key, value] : details.Members()) event.Set(key, value);
  });
  // The load happens in the middle of a frame whose cost is not known yet, so only a flag is set
  // here and Step reads it afterwards.
  World::scene_loaded.Add(Owner::RunLong(), [this] { _loads_in_frame = true; });
  if (options.window) {
    // Its display gone, the driver ends as the game does, with what it had stored: whether the display's library ends
    // the process from the main thread, or the window's watch from its own, the main thread being stuck in the
    // graphics driver for good.
    Application::QuitOnExitFromThisThread();
    _window.emplace(Application::Name(), options.launch.size, false, Application::QuitAsTheDisplayHasGone);
  }
  Renderer::SetDrawing(_draws);
}

double Playback::Time() const { return static_cast<double>(_frames) / _frames_per_second; }

// Rounds to the nearest frame, but any positive time gives at least one: at 60 a second, 0.5 gives
// 30 and 0.001 gives 1. Zero and less give none.
int Playback::FramesIn(double seconds) const {
  return seconds > 0 ? std::max(1, static_cast<int>(std::lround(seconds * _frames_per_second))) : 0;
}

void Playback::Step() {
  // The window comes first, as closing it may make the application quit, and then no frame may be
  // counted or run.
  Idle();
  if (Application::IsQuitting()) return;
  ++_frames;
  if (Application::IsPaused()) {
    // No frame runs during a pause, so the clock is moved by hand for the same length. Play time
    // goes on, but no cost is recorded.
    Platform::SetNow(Platform::Now().After(1.0 / _frames_per_second));
  } else {
    const auto began = std::chrono::steady_clock::now();
    // The process's clock is read around the main thread's, so that all that the main thread spent is within it.
    const double all_began = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), main_began = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    Measure();
    if (_draws) Renderer::Present();
    const double whole = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    _whole_frame_milliseconds.push_back(whole);
    // The flag is cleared as it is read, so a load is charged to one frame. A load outside a
    // measured frame is charged to the next that is.
    if (std::exchange(_loads_in_frame, false)) {
      _load_frame_milliseconds = whole;
      _load_frame_processor = {Milliseconds(CLOCK_THREAD_CPUTIME_ID) - main_began,
                               Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - all_began};
    }
  }
}

void Playback::Measure() {
  const double start = OwnMilliseconds();
  RunFrame(1.0 / _frames_per_second);
  if (_rehearses) Renderer::Rehearse();
  // Rehearsal is within this time, while Present, called later by Step, counts only in the whole
  // frame. The difference is kept from falling below zero, as driver time is subtracted from both
  // readings.
  _frame_milliseconds.push_back(std::max(0.0, OwnMilliseconds() - start));
  if (_draws || _rehearses) {
    _most_draw_calls = std::max(_most_draw_calls, Renderer::DrawCalls());
    _most_triangles = std::max(_most_triangles, Renderer::Triangles());
    _most_vertices = std::max(_most_vertices, Renderer::Vertices());
  }
}

// Once the game is quitting, the steps left do no more than look after the window.
void Playback::Run(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Step();
}

Data::List Playback::RunTimed(double seconds) {
  Data::List frames;
  for (int left = FramesIn(seconds); left > 0 && !Application::IsQuitting(); --left) {
    // A paused or quitting step adds no time. Comparing the count tells, so that such a frame
    // reports 0 and not the time of an earlier one.
    const size_t timed = _whole_frame_milliseconds.size();
    Step();
    Data::List textures;
    for (const TextureMade& made : Renderer::TexturesMade()) {
      textures.push_back(Data::Map{{"page", made.page},
                                   {"size", Data::List{made.size.x, made.size.y}},
                                   {"layers", made.layers},
                                   {"copies", made.copies},
                                   {"mb", made.bytes / kBytesPerMegabyte},
                                   {"why", made.why},
                                   {"ms", made.milliseconds},
                                   {"fresh_pages", made.fresh_pages},
                                   {"pictures", made.pictures}});
    }
    const bool drawn = _draws && _whole_frame_milliseconds.size() > timed;
    frames.push_back(Data::Map{
        {"time", Time()}, {"ms", drawn ? _whole_frame_milliseconds.back() : 0.0}, {"textures", std::move(textures)}});
  }
  return frames;
}

void Playback::Idle() {
  if (_window) _window->PumpCloseOnly();
}

// Leaves an empty list behind, so each event is given out once.
Data::List Playback::TakeEvents() { return std::exchange(_events, {}); }

Data Playback::TakeStats() {
  // Without drawing, the first call turns rehearsal on for the frames that follow. Those before it
  // left no counts, so one rehearsal here gives figures for the present view.
  _rehearses = !_draws;
  if (_rehearses) Renderer::Rehearse();
  // The braces are evaluated in order, so the number of frames is read before the next member
  // empties the list.
  return Data::Map{
      {"frames", _frame_milliseconds.size()},
      {"cpu_ms", Summary(std::exchange(_frame_milliseconds, {}))},
      {"frame_ms", Summary(std::exchange(_whole_frame_milliseconds, {}))},
      {"draw_calls", std::max(std::exchange(_most_draw_calls, 0), Renderer::DrawCalls())},
      {"triangles", std::max(std::exchange(_most_triangles, 0), Renderer::Triangles())},
      {"vertices", std::max(std::exchange(_most_vertices, 0), Renderer::Vertices())},
      {"model_shapes", ModelShape::Count()},
      {"load_ms", World::LastLoadMilliseconds()},
      {"load_frame_ms", _load_frame_milliseconds},
      {"load_frame_cpu_ms", Data::Map{{"main", _load_frame_processor.main}, {"all", _load_frame_processor.all}}},
      {"nodes", World::AllNodes().size()},
      {"textures", Renderer::TextureCount()},
      {"texture_mb", Renderer::TextureBytes() / kBytesPerMegabyte},
      {"rss_mb", ResidentMegabytes()},
      {"heap_mb", HeapMegabytes()},
      {"peak_rss_mb", PeakResidentMegabytes()}};
}

}  // namespace drive
