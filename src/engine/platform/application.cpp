#include "engine/platform/application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/content/catalog.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kLargeBlockBytes = 1 << 20;
// Of what is free at the top of the heap, the most that is kept for the next frame.
constexpr int kKeptFreeBytes = 8 << 20;

GameDescription game;
std::string requested_scene;
int target_frame_rate = kDefaultFrameRate;
bool is_paused = false, has_focus = true;
std::atomic<bool> is_quitting = false;  // also set by signals

// Held by the thread that shuts the game down until it is done. Another that comes meanwhile, to shut down as well or
// to end the process, waits for it: ending it sooner would lose what the first had not flushed yet. Recursive, so
// that a quit hook that ends up asking again on the same thread goes on. Never destroyed, as the process may end on
// another thread while one holds it.
std::recursive_mutex& ShuttingDown() {
  static auto& mutex = *new std::recursive_mutex;
  return mutex;
}
bool has_shut_down = false;  // under that lock

// The thread on which an exit() of the display's library quits the game; none before the window is made.
std::atomic<std::thread::id> quits_on_exit;

// What is opened on threads of its own while the window opens. A shutdown waits for them: the settings must not be
// closed while they are still being read, and nothing may be torn down under a thread still at work.
std::shared_future<void> content_opened, settings_opened;

void WaitForOpening() {
  for (const std::shared_future<void>* opened : {&content_opened, &settings_opened}) {
    if (opened->valid()) opened->wait();
  }
}

void QuitOnExit() { Application::QuitAheadOfAnExit(); }

void RunHooks(const std::vector<StartHook>& hooks) {
  for (const StartHook& hook : hooks) Guarded(Owner::RunLong(), hook.name, hook.run);
}

void ChooseFolders(const std::filesystem::path& chosen) {
  if (chosen.empty()) {
    Platform::SetFolders(UserDataFolder(game.identifier), UserCacheFolder(game.identifier));
  } else {
    Platform::SetFolders(chosen, chosen / "cache");
  }
}

void HandleSignals() {
  for (const int request : {SIGTERM, SIGINT, SIGHUP}) std::signal(request, [](int) { Application::Quit(); });
  // A reader that has gone and a file that may not grow are failed writes, and no reason to die unsaved.
  for (const int accident : {SIGPIPE, SIGXFSZ}) std::signal(accident, SIG_IGN);
}

// What a thread frees stays in an arena of its own, which the threads that go on seldom use: a thread that has done its
// work gives it back to the system.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

// Large blocks, such as the texels of a page on their way to the graphics device, go back to the system as soon as
// they are freed. Left to itself, the allocator raises that bound whenever one is freed, and then keeps the next ones
// for good: a scene change would leave the memory of the pages it read behind.
//
// The small blocks that a frame frees stay for the next one. The graphics driver takes and frees several megabytes of
// them in every picture it draws; given back at once, they come back the next frame a page of the system's at a time,
// which cost a 3D game a fifth of its frame.
void Application::ChooseMemoryBounds() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

const std::string& Application::Name() { return game.name; }
const std::string& Application::Identifier() { return game.identifier; }
const std::string& Application::Version() { return game.version; }
const std::string& Application::RequestedScene() { return requested_scene; }

const Door* Application::DoorTo(std::string_view scene) {
  const auto door = std::ranges::find(game.doors, scene, &Door::scene);
  return door == game.doors.end() ? nullptr : &*door;
}
int Application::TargetFrameRate() { return target_frame_rate; }

void Application::SetTargetFrameRate(int frames_per_second) {
  target_frame_rate = frames_per_second > 0 ? frames_per_second : kDefaultFrameRate;
}

void Application::Quit() { is_quitting = true; }
bool Application::IsQuitting() { return is_quitting; }
bool Application::IsPaused() { return is_paused; }
bool Application::HasFocus() { return has_focus; }

bool Application::IsOpening() { return World::ActiveScene() == game.first_scene; }

void Application::Describe(GameDescription description) { game = std::move(description); }

void Application::Prepare(const LaunchOptions& options) {
  PrepareProcess(options);
  OpenContent();
  OpenSettings(options);
}

void Application::PrepareProcess(const LaunchOptions& options) {
  ChooseMemoryBounds();
  HandleSignals();
  requested_scene = options.scene;
  Screen::Resize(options.size);
}

void Application::OpenContent() { Catalog::Mount(ProgramFolder() / "content"); }

void Application::OpenSettings(const LaunchOptions& options) {
  ChooseFolders(options.data_folder);
  Settings::Open(Platform::DataFolder());
}

// The threads are not joined by their futures, which are kept for a shutdown to wait on: they take copies of what they
// need.
void Application::OpenMeanwhile(const LaunchOptions& options) {
  content_opened = std::async(std::launch::async, [] {
                     OpenContent();
                     ReturnFreedMemory();
                   }).share();
  settings_opened = std::async(std::launch::async, [options] {
                      OpenSettings(options);
                      Mixer::OpenSpeaker();
                      ReturnFreedMemory();
                    }).share();
}

void Application::FinishOpening() {
  WaitForOpening();
  content_opened.get();
  settings_opened.get();
}

void Application::Start() {
  RunHooks(game.before_first_scene);
  World::LoadNow(game.first_scene);
  RunHooks(game.after_first_scene);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(has_focus, focused) == focused) return;
  if (!focused) InputFeed::FocusLost();
  World::TellFocus(focused);
}

void Application::SetPaused(bool paused) {
  if (is_paused == paused) return;
  if (paused) SetFocused(false);
  is_paused = paused;
  World::TellPause(paused);
  Mixer::Suspend(paused);
  if (paused) {
    Settings::Flush();
  } else {
    SetFocused(true);
  }
}

void Application::ShutDown() {
  const std::scoped_lock lock(ShuttingDown());
  if (std::exchange(has_shut_down, true)) return;
  WaitForOpening();
  Quit();
  SetPaused(true);
  World::TellQuit();
  Settings::Close();
}

void Application::Exit(int code) {
  ShuttingDown().lock();
  std::fflush(nullptr);
  std::_Exit(code);
}

void Application::QuitAsTheDisplayHasGone() {
  {
    // Said once, and under the lock: the log is the main thread's, and the other may be quitting too.
    const std::scoped_lock lock(ShuttingDown());
    WaitForOpening();
    if (!has_shut_down) Log::Warning("The game quits: the display has gone away");
    ShutDown();
  }
  Exit(EXIT_FAILURE);
}

void Application::QuitAheadOfAnExit() {
  if (std::this_thread::get_id() == quits_on_exit.load()) QuitAsTheDisplayHasGone();
}

void Application::QuitOnExitFromThisThread() {
  static const bool kRegistered = std::atexit(QuitOnExit) == 0;
  if (!kRegistered) throw std::runtime_error("The game cannot watch for its end");
  quits_on_exit = std::this_thread::get_id();
}

}  // namespace engine
