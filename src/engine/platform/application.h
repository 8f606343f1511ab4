// The running application: its start, its pauses and its end, as the operating system would bring them about.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/launch_options.h"

namespace engine {

// A step of start-up. One that fails is logged under its name, and the others still run.
struct StartHook {
  std::string_view name;
  void (*run)();
};

// A scene that the game enters only through a button of another, which tells it what to show there (the film player
// plays the film that its button names). The driver, asked for that scene, goes in through the button as a player
// would.
struct Door {
  std::string scene, from;
  std::string button;  // the component that the button carries
};

// What the engine must know of a game to start it.
struct GameDescription {
  std::string name, identifier, version;
  // Where the game opens: the start hooks bring up its services there and move on to the first scene that shows
  // something. It is not drawn.
  std::string first_scene;
  std::vector<StartHook> before_first_scene;
  // Its objects have been created and enabled by then, but have had no frame.
  std::vector<StartHook> after_first_scene;
  std::vector<Door> doors;
};

class Application {
 public:
  static const std::string& Name();
  static const std::string& Identifier();  // as the store knows the game
  static const std::string& Version();
  // The scene that the options ask for after start-up, in place of the usual one; mostly empty.
  static const std::string& RequestedScene();
  // The door to that scene, if it has one.
  static const Door* DoorTo(std::string_view scene);

  // The most frames in a second; the display may allow fewer.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);

  // Ends the game after this frame: components get the pause hook and then the quit hook, and the settings are flushed.
  static void Quit();
  static bool IsQuitting();
  // No frames run while the application is paused.
  static bool IsPaused();
  // While the game's first scene, where it opens, is still the active one: it has nothing to show yet.
  static bool IsOpening();
  static bool HasFocus();

  // The whole life of the game in a window.
  [[noreturn]] static void Run(GameDescription game, int argc, char** argv);

  // The bounds that the game sets on the allocator as it starts: what a frame frees is kept for the next, and large
  // blocks go back to the system at once. What measures the game's work sets them too.
  static void ChooseMemoryBounds();

  // The steps of Run, for a program with a loop of its own. Prepare mounts the content and opens the settings, and
  // throws std::runtime_error with a message for the player. From then on SIGTERM and SIGINT mean Quit.
  static void Describe(GameDescription game);
  static void Prepare(const LaunchOptions& options);
  static void Start();
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
  // Once, whichever threads ask and however many at once: the pause hooks, the quit hooks and the settings closed.
  // Another thread that asks meanwhile returns only once all of it is done. What is still being opened beside the
  // window is waited for first.
  static void ShutDown();
  // Ends the process without destroying the run-long statics, whose order nobody controls. It waits for a shutdown
  // under way on another thread.
  [[noreturn]] static void Exit(int code);

  // The display's library tells of a lost display by ending the process with exit(), from inside whatever call
  // noticed it, even as the window is being made. From now on, such an exit on this thread quits the game as though it
  // had been asked to, its settings flushed, with exit code 1; the exit of another thread is left alone.
  static void QuitOnExitFromThisThread();
  // For a display's library that is about to exit(): on that thread the game quits at once, before exit() takes apart
  // what was made since, which its shutdown still needs; on any other it returns.
  static void QuitAheadOfAnExit();
  // The same, from any thread: where the graphics driver hangs on a lost display, its watch quits so.
  [[noreturn]] static void QuitAsTheDisplayHasGone();

 private:
  // Prepare in parts: what the process must have first, and then what may be read while the window opens.
  static void PrepareProcess(const LaunchOptions& options);
  static void OpenContent();
  static void OpenSettings(const LaunchOptions& options);
  // The content, and the settings and the speaker, each opened on a thread of its own while the window opens.
  static void OpenMeanwhile(const LaunchOptions& options);
  // Waits until both are open, and throws what either threw.
  static void FinishOpening();
};

}  // namespace engine
