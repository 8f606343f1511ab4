#include "engine/platform/window.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/device/context.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr IVec2 kSmallestSize{320, 180};
// How long a picture may still take to be shown once the display has gone: a driver still showing one after that
// never will.
constexpr std::chrono::seconds kPatienceWithALostDisplay{2};

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return Key::Alt;
    default:
      // By its place, so that W, A, S and D also steer on a Russian keyboard.
      return KeyNamed(SDL_GetScancodeName(key.scancode));
  }
}

// `share` runs from 0 to 1 from the top left.
Vec2 PixelAtShare(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

void HandleFinger(const SDL_TouchFingerEvent& finger) {
  // A laptop's touch pad reports fingers too, but moves the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto feed = finger.type == SDL_FINGERDOWN ? InputFeed::FingerDown
                    : finger.type == SDL_FINGERUP ? InputFeed::FingerUp
                                                  : InputFeed::FingerMove;
  feed(finger.fingerId, PixelAtShare({finger.x, finger.y}));
}

void HandleWindowChange(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocused(change.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return Application::SetPaused(false);
  }
}

// The display that the desktop names for its programs, unless the game is asked to run unseen.
const char* NamedDisplay() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && std::string_view(driver) == "offscreen") return nullptr;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* display = std::getenv(variable);
    if (display && *display) return display;
  }
  return nullptr;
}

}  // namespace

// With no message bus named for the desktop's session, the bus library that the window library uses for input methods
// would start one of its own for the display, forking the game as it opens to look for the program that launches it.
// Nothing that the game asks of the bus is worth that: it goes without, as it would with a bus that could not start.
void Window::PrepareProcess() { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*replace=*/0); }

Window::Window(const std::string& title, IVec2 size, bool full_screen, std::function<void()> display_lost) {
  // A touch must not also arrive as a click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // OpenGL ES through EGL on an X display too: the older way in loads a library of its own and makes a trial window
  // and context before the game's. Its driver can hang in a picture once the display has gone; the watch below
  // ends the game then.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The display's own way out would take apart what the game's shutdown needs before the game could shut down.
  BeforeTheDisplaysExit(Application::QuitAheadOfAnExit);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("There is no display ({}).", SDL_GetError()));
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // A display that is named but cannot be reached has gone away, or was never there: the game would play to
    // nobody, with nobody to close it.
    if (const char* display = NamedDisplay()) {
      throw std::runtime_error(fmt::format("There is no display ({} cannot be reached).", display));
    }
    Log::Warning("There is no display, so the game runs unseen");
  }

  GraphicsContext::PrepareForWindow();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!_window) {
    throw std::runtime_error(fmt::format("The game needs a window with OpenGL ES 3 ({}).", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(_window, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));
  if (const int socket = DisplaySocket(_window); socket >= 0) {
    _watch = std::make_unique<DisplayWatch>(socket, kPatienceWithALostDisplay, std::move(display_lost));
  }
  GraphicsContext::OpenOn(_window, _watch.get());
  // The desktop may have chosen another size, and the first scene must see the final one.
  SDL_PumpEvents();
  MatchScreenSize();
}

void Window::PumpEvents(float wait_seconds) {
  if (wait_seconds > 0) SDL_WaitEventTimeout(nullptr, Rounded(wait_seconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::PumpCloseOnly() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      MatchScreenSize();
      return HandleWindowChange(event.window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return InputFeed::Text(event.text.text);
    default:
      return HandleMouse(event);
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    InputFeed::MouseMove(PixelAt(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    InputFeed::Wheel(event.wheel.preciseY, PixelAt(event.wheel.mouseX, event.wheel.mouseY));
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    InputFeed::MouseDown(PixelAt(event.button.x, event.button.y));
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    InputFeed::MouseUp(PixelAt(event.button.x, event.button.y));
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym);
  if (!key) return;
  if (event.type == SDL_KEYUP) {
    InputFeed::KeyUp(*key);
  } else if (key == Key::F11 || (key == Key::Return && (event.key.keysym.mod & KMOD_ALT))) {
    if (!event.key.repeat) ToggleFullScreen();
  } else {
    InputFeed::KeyDown(*key);
  }
}

void Window::MatchScreenSize() {
  IVec2 pixels;
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  Screen::Resize(pixels);
}

// Back from full screen the window takes the size it had, and the screen follows at once: where no window manager
// honours the change, no window event tells of it.
void Window::ToggleFullScreen() {
  const bool is_full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
  if (!is_full) SDL_GetWindowSize(_window, &_windowed_size.x, &_windowed_size.y);
  SDL_SetWindowFullscreen(_window, is_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (is_full && _windowed_size != IVec2()) SDL_SetWindowSize(_window, _windowed_size.x, _windowed_size.y);
  MatchScreenSize();
}

Vec2 Window::PixelAt(int x, int y) const {
  IVec2 points;
  SDL_GetWindowSize(_window, &points.x, &points.y);
  return PixelAtShare(Vec2(x, y) / Vec2(points));
}

}  // namespace engine
