// Application::Run: the game in a window, on the wall clock and the real device.

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/mixer.h"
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
    const float seconds = pacer.WaitForFrame();
    window.PumpEvents();
    if (Application::IsPaused()) continue;
    RunFrame(seconds);
    Renderer::Present();
    if (!std::exchange(has_shown_a_picture, true)) {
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
    Prepare(options);
    Window window(Name(), options.size, full_screen);
    Renderer::SetDrawing(true);
    Mixer::OpenSpeaker();
    Start();
    Loop(window);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    Exit(EXIT_FAILURE);
  }
  ShutDown();
  Exit(EXIT_SUCCESS);
}

}  // namespace engine
