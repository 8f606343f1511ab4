#include "engine/platform/display_watch.h"

#include <future>
#include <optional>

#include <sys/socket.h>
#include <unistd.h>

#include "support/support.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20ms;
// Long enough for a watch that would give up to have done so many times over; no figure is asserted.
constexpr auto kLongerThanThePatience = 20 * kPatience;
// Only to give up on a watch that never calls.
constexpr auto kLongest = 30s;

// A display that is only a socket: it hangs up when its end is closed.
class Display {
 public:
  Display() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, _ends) != 0) throw std::runtime_error("no socket is left");
  }
  ~Display() {
    HangUp();
    close(_ends[0]);
  }

  int Socket() const { return _ends[0]; }
  void HangUp() {
    if (_ends[1] >= 0) close(std::exchange(_ends[1], -1));
  }

 private:
  int _ends[2] = {-1, -1};
};

struct Watched {
  std::chrono::milliseconds patience = kPatience;
  Display display;
  std::promise<void> called;
  std::future<void> stuck = called.get_future();
  DisplayWatch watch{display.Socket(), patience, [this] { called.set_value(); }};

  bool Gives(std::chrono::milliseconds wait) { return stuck.wait_for(wait) == std::future_status::ready; }
};

TEST(DisplayWatch, GivesUpOnlyOnAPictureThatIsNotShownLongAfterTheDisplayHungUp) {
  const struct {
    const char* what;
    bool hangs_up, showing_before, showing_after, gives_up;
  } kCases[] = {
      {"the display hangs up while a picture is shown", true, true, true, true},
      {"a picture begun after it hung up", true, false, true, true},
      {"a picture that was shown before it hung up", true, true, false, false},
      {"a picture shown long while the display is there", false, true, true, false},
  };
  for (const auto& [what, hangs_up, showing_before, showing_after, gives_up] : kCases) {
    SCOPED_TRACE(what);
    Watched watched;
    std::optional<DisplayWatch::Showing> showing;
    if (showing_before) showing.emplace(&watched.watch);
    if (!showing_after) showing.reset();
    std::this_thread::sleep_for(kPatience);
    if (hangs_up) watched.display.HangUp();
    std::this_thread::sleep_for(kPatience);
    if (showing_after && !showing) showing.emplace(&watched.watch);
    EXPECT_EQ(watched.Gives(gives_up ? kLongest : kLongerThanThePatience), gives_up);
  }
}

// Together the pictures take longer than the patience, each well within it: a busy machine that keeps this thread
// waiting a while longer than it asked must not make one of them late.
TEST(DisplayWatch, APictureShownInTimeAfterTheHangUpIsLeftToTheGame) {
  constexpr auto kGenerousPatience = 1s;
  Watched watched{.patience = kGenerousPatience};
  watched.display.HangUp();
  for (int picture = 0; picture < 4; ++picture) {
    const DisplayWatch::Showing showing(&watched.watch);
    std::this_thread::sleep_for(kGenerousPatience / 3);
  }
  EXPECT_FALSE(watched.Gives(2 * kGenerousPatience));
}

// The game's `stuck` ends the process. Should the picture that it gave up on be done after all, the game must not
// play on beside its end.
TEST(DisplayWatch, APictureDoneAsTheWatchGivesUpOnItEndsOnlyOnceTheWatchHasDealtWithIt) {
  Display display;
  std::promise<void> begun;
  std::atomic<bool> dealt = false;
  DisplayWatch watch(display.Socket(), kPatience, [&] {
    begun.set_value();
    std::this_thread::sleep_for(kLongerThanThePatience);
    dealt = true;
  });
  std::optional<DisplayWatch::Showing> showing(std::in_place, &watch);
  display.HangUp();
  ASSERT_EQ(begun.get_future().wait_for(kLongest), std::future_status::ready);
  showing.reset();
  EXPECT_TRUE(dealt);
}

}  // namespace
}  // namespace engine
