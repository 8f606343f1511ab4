// The game's window. The renderer draws into it; it hands the player's input to the engine, and tells the application
// when it is hidden, loses the focus or is closed. F11 and Alt+Return switch full screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/display_watch.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// It stays open until the process ends.
class Window {
 public:
  // The size is in the desktop's points; on a dense display the screen gets more pixels than that.
  // `display_lost` ends the game, from another thread, where the display has gone away while the graphics driver was
  // showing a picture and the driver never came back. Throws std::runtime_error with a message for the player.
  Window(const std::string& title, IVec2 size, bool full_screen, std::function<void()> display_lost);
  // Call before any other thread of the game's starts, as it sets what the window library's own libraries read.
  static void PrepareProcess();

  // Passes on all that has happened since the last call, waiting up to that long if nothing has.
  void PumpEvents(float wait_seconds = 0);
  // For a window that is only watched: the player can close it, and nothing else.
  void PumpCloseOnly();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void MatchScreenSize();
  void ToggleFullScreen();
  Vec2 PixelAt(int x, int y) const;

  SDL_Window* _window;
  std::unique_ptr<DisplayWatch> _watch;  // where the window system lets the game watch its display
  IVec2 _windowed_size;                  // before it went full screen
};

}  // namespace engine
