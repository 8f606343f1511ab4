// A watch on the connection to the display, from a thread of its own.
//
// When the display goes away, the display's library ends the game from the next call that notices (the main loop
// turns that into a quit). But the graphics driver, in the middle of showing a picture, can spin for ever on the lost
// connection and never return to make that call: the game would play on to nobody, with nobody to close it. Once the
// display has hung up, a picture that has been showing for longer than the patience is taken to be stuck, and the
// watch calls `stuck` from its own thread. Should the picture be done after all, the drawing thread waits until
// `stuck` has returned, which the game's never does: it does not play on beside the game's end.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

struct SDL_Window;

namespace engine {

class DisplayWatch {
 public:
  // `connection` is the socket to the display; it stays the caller's.
  DisplayWatch(int connection, std::chrono::milliseconds patience, std::function<void()> stuck);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  // A picture being shown, from the thread that draws: one at a time. Its end waits while the watch deals with it.
  class Showing {
   public:
    explicit Showing(DisplayWatch* watch);
    Showing(const Showing&) = delete;
    ~Showing();

   private:
    DisplayWatch* _watch;
  };

 private:
  using Clock = std::chrono::steady_clock;

  void Watch(int connection);
  // Sleeps that long, or less if the watch is ending; false if it is.
  bool Sleep(std::chrono::milliseconds time) const;

  const std::chrono::milliseconds _patience;
  const std::function<void()> _stuck;
  int _stop[2] = {-1, -1};
  // When the picture under way began to be shown, on the clock's count; 0 when none is, and kGivenUp once the watch
  // has taken it to be stuck.
  static constexpr Clock::rep kGivenUp = -1;
  std::atomic<Clock::rep> _showing_since{0};
  std::atomic<bool> _has_dealt_with_it{false};  // `stuck` has returned
  std::thread _thread;
};

// The socket to the display that the window is on; -1 where the window system keeps it to itself.
int DisplaySocket(SDL_Window* window);

// Where the display's library ends the process with exit() once its display has gone, it calls `ending` first, from
// inside whatever call noticed, and exits if that returns.
void BeforeTheDisplaysExit(void (*ending)());

}  // namespace engine
