// Application::Run: the game in a window, on the wall clock and the real device.

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/command_line.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

// How soon a paused game notices a signal.
constexpr float kPausedWaitSeconds = 0.1f;
// A game that opens for longer than this is shown all the same, whatever it has to show (a warning, say).
constexpr double kLongestOpeningSeconds = 3;

class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds since the last one.
  float WaitForFrame() {
    std::this_thread::sleep_until(_due);
    const WallClock::time_point now = WallClock::now();
    // Counting from when it was due keeps the rate exact; a late frame is not made up for.
    _due = std::max(now, _due + WallClock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate());
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
  }

  // For a frame that goes at once: it counts as one of the rate's, and the next is due a whole frame after it.
  float Skip() {
    _last = _due = WallClock::now();
    return 1.f / float(Application::TargetFrameRate());
  }

 private:
  WallClock::time_point _last = WallClock::now(), _due = _last;
};

void Loop(Window& window) {
  bool has_shown_a_picture = false;
  for (FramePacer pacer; !Application::IsQuitting();) {
    if (Application::IsPaused()) {
      window.PumpEvents(kPausedWaitSeconds);
      pacer = {};
      continue;
    }
    // While the game opens there is nothing to show yet: those frames are neither drawn nor waited for, so that the
    // first picture is that of its first scene, as soon as it can be.
    const bool is_opening = Application::IsOpening() && SecondsSinceProcessStart() < kLongestOpeningSeconds;
    Renderer::SetDrawing(!is_opening);
    const float seconds = is_opening ? pacer.Skip() : pacer.WaitForFrame();
    window.PumpEvents();
    if (Application::IsPaused()) continue;
    RunFrame(seconds);
    Renderer::Present();
    if (!is_opening && !std::exchange(has_shown_a_picture, true)) {
      Log::Info("The first picture was shown {:.2f} s after the start", SecondsSinceProcessStart());
    }
  }
}

}  // namespace

void Application::Run(GameDescription game, int argc, char** argv) {
  Describe(std::move(game));
  Platform::UseDevice(Device::Real());
  Random::Seed(std::random_device()());

  LaunchOptions options;
  bool full_screen = false, verbose = false;
  CommandLine command_line(Name(), fmt::format("{} {}", Name(), Version()));
  options.DeclareOn(command_line);
  command_line.Flag("--fullscreen", "Fill the whole display (F11 switches)", full_screen);
  command_line.Flag("--verbose", "Also print notes on how the game runs, such as when it first showed a picture",
                    verbose);
  command_line.Parse(argc, argv);
  if (verbose) Log::EchoFrom(Log::Level::Info);

  try {
    Window::PrepareProcess();
    PrepareProcess(options);
    // The window and its graphics driver are the slowest to come: the content, and the settings and the speaker,
    // are opened meanwhile, side by side.
    OpenMeanwhile(options);
    // The display may go while the window is being made, too.
    QuitOnExitFromThisThread();
    // Where the graphics driver hangs on a lost display instead, the window's watch quits the same way from its own
    // thread, the game's being stuck in the driver for good.
    Window window(Name(), options.size, full_screen, QuitAsTheDisplayHasGone);
    FinishOpening();
    Start();
    Loop(window);
  } catch (const std::exception& failure) {
    // Whatever the game had done by then is still stored, as at any other end.
    fmt::print(stderr, "{}\n", failure.what());
    ShutDown();
    Exit(EXIT_FAILURE);
  }
  ShutDown();
  Exit(EXIT_SUCCESS);
}

}  // namespace engine
