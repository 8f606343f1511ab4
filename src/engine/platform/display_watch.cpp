#include "engine/platform/display_watch.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace engine {
namespace {

// Waits until one of them has what was asked, or for that long (-1: for ever). False once the last, the watch's
// own pipe, tells it to end, and where the system cannot wait.
bool Poll(pollfd* files, nfds_t count, int milliseconds) {
  int ready = 0;
  while ((ready = poll(files, count, milliseconds)) < 0 && errno == EINTR) {
  }
  return ready >= 0 && !files[count - 1].revents;
}

#ifdef SDL_VIDEO_DRIVER_X11
void (*before_exit)() = nullptr;

int TellOfTheExit(Display*) {
  if (before_exit) before_exit();
  return 0;
}
#endif

}  // namespace

DisplayWatch::DisplayWatch(int connection, std::chrono::milliseconds patience, std::function<void()> stuck)
    : _patience(patience), _stuck(std::move(stuck)) {
  if (pipe2(_stop, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "watching the display");
  _thread = std::thread(&DisplayWatch::Watch, this, connection);
}

DisplayWatch::~DisplayWatch() {
  close(_stop[1]);
  _thread.join();
  close(_stop[0]);
}

void DisplayWatch::Watch(int connection) {
  // Only the other end closing: what comes to read is the display's library's.
  pollfd files[] = {{connection, POLLRDHUP, 0}, {_stop[0], POLLIN, 0}};
  if (!Poll(files, 2, -1)) return;
  // The display has hung up. Whatever is being shown now, or later, must be done within the patience.
  do {
    Clock::rep since = _showing_since.load(std::memory_order_acquire);
    // The picture is taken only if it is still the one that is late, not one that ended meanwhile.
    if (since > 0 && Clock::now() - Clock::time_point(Clock::duration(since)) >= _patience &&
        _showing_since.compare_exchange_strong(since, kGivenUp, std::memory_order_acq_rel)) {
      _stuck();
      _has_dealt_with_it = true;
      _has_dealt_with_it.notify_all();
      return;
    }
  } while (Sleep(std::max(_patience / 4, std::chrono::milliseconds(1))));
}

bool DisplayWatch::Sleep(std::chrono::milliseconds time) const {
  pollfd stop{_stop[0], POLLIN, 0};
  return Poll(&stop, 1, int(time.count()));
}

// Marking the start with release lets the watch's thread, which reads it with acquire, see all that the drawing
// thread did before: `stuck` may need it, with the drawing thread never coming back.
DisplayWatch::Showing::Showing(DisplayWatch* watch) : _watch(watch) {
  if (_watch) {
    _watch->_showing_since.store(std::max<Clock::rep>(Clock::now().time_since_epoch().count(), 1),
                                 std::memory_order_release);
  }
}

DisplayWatch::Showing::~Showing() {
  if (_watch && _watch->_showing_since.exchange(0, std::memory_order_acq_rel) == kGivenUp) {
    _watch->_has_dealt_with_it.wait(false);
  }
}

int DisplaySocket(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return -1;
#ifdef SDL_VIDEO_DRIVER_X11
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

void BeforeTheDisplaysExit(void (*ending)()) {
#ifdef SDL_VIDEO_DRIVER_X11
  before_exit = ending;
  XSetIOErrorHandler(TellOfTheExit);
#endif
}

}  // namespace engine
