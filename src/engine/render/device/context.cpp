/*
 * Opens the OpenGL ES 3 context that drawing uses, either on an SDL window or through EGL without
 * any surface, and shares its textures with other threads. The first opening sets is_open, after
 * which EnsureOpen does nothing. Sharing records the display that UseOnThisThread and
 * LeaveThisThread then work with.
 */
#include "engine/render/device/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include "engine/platform/display_watch.h"

namespace engine {
namespace {

// Stays null without a window, which makes Present do nothing and GraphicsDevice draw its screen
// pictures into a surface of its own.
SDL_Window* shown_in = nullptr;
DisplayWatch* watch = nullptr;
bool is_open = false;
// Of the contexts that share the open one's textures with other threads.
EGLDisplay shared_display = EGL_NO_DISPLAY;

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("The game needs OpenGL ES 3, which is not available here ({}).", reason));
}

void OpenWithoutDisplay() {
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // Each step runs only if the one before succeeded, so eglGetError below still reports the call
  // that failed.
  const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
  const EGLContext context = ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes) : nullptr;
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    FailToOpen(fmt::format("EGL error {:#x}", eglGetError()));
  }
}

}  // namespace

void GraphicsContext::PrepareForWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // GraphicsDevice adds depth buffers only to its own surfaces, so the window has to bring one.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void GraphicsContext::OpenOn(SDL_Window* window, DisplayWatch* display_watch) {
  if (!SDL_GL_CreateContext(window)) FailToOpen(SDL_GetError());
  SDL_GL_SetSwapInterval(1);
  shown_in = window;
  watch = display_watch;
  is_open = true;
}

void GraphicsContext::EnsureOpen() {
  if (!is_open) OpenWithoutDisplay();
  is_open = true;
}

bool GraphicsContext::HasWindow() { return shown_in; }

// The window's context comes through EGL as well: one that shares it takes its configuration, and needs no surface.
void* GraphicsContext::ShareWithAnotherThread() {
  // These are the calling thread's display and context, hence the need to call this where the
  // context is current.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext context = eglGetCurrentContext();
  if (display == EGL_NO_DISPLAY || context == EGL_NO_CONTEXT) return nullptr;
  EGLConfig config = EGL_NO_CONFIG_KHR;
  EGLint id = 0, found = 0;
  // An id of 0 means that the context was made without a configuration, as OpenWithoutDisplay
  // does; the shared one is then made without one too.
  if (eglQueryContext(display, context, EGL_CONFIG_ID, &id) && id != 0) {
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) return nullptr;
  }
  const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext shared = eglCreateContext(display, config, context, wishes);
  if (shared == EGL_NO_CONTEXT) return nullptr;
  // Set only on success, so until a context has been shared UseOnThisThread returns false without
  // calling EGL.
  shared_display = display;
  return shared;
}

bool GraphicsContext::UseOnThisThread(void* shared) {
  return shared_display != EGL_NO_DISPLAY &&
         eglMakeCurrent(shared_display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(shared));
}

void GraphicsContext::LeaveThisThread() {
  // A context can be current on only one thread at a time, so it is let go of before EGL drops
  // this thread's state.
  if (shared_display != EGL_NO_DISPLAY) eglMakeCurrent(shared_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglReleaseThread();
}

void GraphicsContext::Present() {
  if (!shown_in) return;
  // Lives until the end of the function, so that it spans the swap.
  const DisplayWatch::Showing showing(watch);
  SDL_GL_SwapWindow(shown_in);
}

}  // namespace engine
