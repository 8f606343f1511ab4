// The OpenGL ES context: a window's if one is given before the first drawing, else one that needs no display.
#pragma once

struct SDL_Window;

namespace engine {

class DisplayWatch;

class GraphicsContext {
 public:
  // Call before making the window, which needs the flag SDL_WINDOW_OPENGL.
  static void PrepareForWindow();
  // Both throw std::runtime_error, with a message for the player, where there is no OpenGL ES 3.
  // Each picture shown in the window is shown under the watch, if one is given; it must outlive the context.
  static void OpenOn(SDL_Window* window, DisplayWatch* watch = nullptr);
  static void EnsureOpen();

  static bool HasWindow();
  // Shows in the window what has been drawn.
  static void Present();
};

}  // namespace engine
