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
  // A context for another thread that shares this one's textures, made where this one is current; none where the
  // driver gives none. A thread takes it with `UseOnThisThread`, which is false where it cannot, and gives it back
  // with `LeaveThisThread`.
  static void* ShareWithAnotherThread();
  static bool UseOnThisThread(void* shared);
  static void LeaveThisThread();
  // Shows in the window what has been drawn.
  static void Present();
};

}  // namespace engine
