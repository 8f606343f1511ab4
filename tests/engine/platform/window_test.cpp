// The game in its window on a virtual display of its own, which goes away: the game quits, rather than play on to
// nobody with nobody to close it. Skipped where there is no virtual display to be had.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folders.h"
#include "support/support.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char kVirtualDisplay[] = "/usr/bin/Xvfb";
// Only to give up on a game that never ends, or never shows anything; no figure is asserted.
constexpr auto kPatience = 60s;

// A program started with its output, both streams, into a file; and, if asked, one more pipe as its descriptor 3.
class Started {
 public:
  Started(std::vector<std::string> arguments, const std::filesystem::path& output, int* pipe_from_it = nullptr) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int ends[2] = {-1, -1};
    if (pipe_from_it && pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe is left");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (pipe_from_it) posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    const int error = posix_spawn(&_process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_from_it) {
      close(ends[1]);
      *pipe_from_it = ends[0];
    }
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
  }
  Started(const Started&) = delete;
  // Asks it to end, which lets a display take its lock and socket away with it; then makes sure.
  ~Started() {
    if (_process == 0) return;
    kill(_process, SIGTERM);
    if (!WaitForEnd(kPatience)) Kill();
  }

  // Its exit code, or minus the signal that ended it; none if it still runs after that long.
  std::optional<int> WaitForEnd(std::chrono::seconds longest) {
    const auto until = std::chrono::steady_clock::now() + longest;
    int status = 0;
    while (waitpid(_process, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) return std::nullopt;
      std::this_thread::sleep_for(20ms);
    }
    _process = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  void Kill() {
    kill(_process, SIGKILL);
    waitpid(std::exchange(_process, 0), nullptr, 0);
  }

 private:
  pid_t _process = 0;
};

std::string Read(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A display of its own, of a number that no other is using, named to the programs started after it. The number lies
// far above those that a display picks for itself, the lowest free ones: on a machine shared with other tests, one of
// theirs would soon take the number of one of ours that had gone, and a game meant to find no display would find it.
std::unique_ptr<Started> StartDisplay(const std::filesystem::path& output) {
  constexpr int kFirstNumber = 300, kNumbers = 600, kTries = 20;
  for (int tried = 0; tried < kTries; ++tried) {
    const std::string number = std::to_string(kFirstNumber + (getpid() + tried * 37) % kNumbers);
    int told = -1;
    auto display =
        std::make_unique<Started>(std::vector<std::string>{kVirtualDisplay, ":" + number, "-displayfd", "3",
                                                           "-nolisten", "tcp", "-screen", "0", "1280x720x24"},
                                  output, &told);
    std::string ready;
    for (char c; read(told, &c, 1) == 1 && c != '\n';) ready += c;
    close(told);
    if (ready != number) continue;  // another display has that number
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return display;
  }
  throw std::runtime_error("the virtual display did not start: " + Read(output));
}

// The graphics driver can hang for good where the display goes while it shows a picture, and the game's watch must
// end it then: the display goes at a few moments of its frames.
TEST(Window, TheGameQuitsWhenItsDisplayGoesAway) {
  ASSERT_TRUE(std::filesystem::exists(kVirtualDisplay)) << kVirtualDisplay << " is missing: scripts/setup installs it";
  const struct {
    const char* when;
    bool before_the_window;
    std::chrono::milliseconds after_the_first_picture;
    const char* said;
  } kCases[] = {{"as it shows its first picture", false, 0ms, "the display has gone away"},
                {"while it plays", false, 150ms, "the display has gone away"},
                {"a little later", false, 420ms, "the display has gone away"},
                {"before it opens its window", true, 0ms, "There is no display"}};
  for (const auto& [when, before_the_window, after_the_first_picture, said] : kCases) {
    SCOPED_TRACE(when);
    const std::filesystem::path folder = TestFolder() / when;
    create_directories(folder);
    std::unique_ptr<Started> display = StartDisplay(folder / "display.txt");
    if (before_the_window) display.reset();
    const std::filesystem::path output = folder / "game.txt";
    Started game({engine::ProgramFolder() / "clubtown", "--verbose", "--data-dir", folder / "data"}, output);
    if (!before_the_window) {
      const auto until = std::chrono::steady_clock::now() + kPatience;
      while (Read(output).find("The first picture was shown") == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "it never showed a picture:\n" << Read(output);
        ASSERT_FALSE(game.WaitForEnd(0s)) << "it ended first:\n" << Read(output);
        std::this_thread::sleep_for(20ms);
      }
      std::this_thread::sleep_for(after_the_first_picture);
      display.reset();
    }
    const std::optional<int> code = game.WaitForEnd(kPatience);
    ASSERT_TRUE(code) << "it plays on to nobody:\n" << Read(output);
    EXPECT_EQ(*code, EXIT_FAILURE);
    EXPECT_THAT(Read(output), HasSubstr(said));
  }
}

// Where the display goes as the window and its context are being made, a graphics library that reads the display's
// answers without looking whether there was one brings the game down: the older way into the context did so in a
// third of these openings. The game must end as it does at any other moment.
TEST(Window, TheGameQuitsWhenItsDisplayGoesAwayAsItOpensItsWindow) {
  ASSERT_TRUE(std::filesystem::exists(kVirtualDisplay)) << kVirtualDisplay << " is missing: scripts/setup installs it";
  constexpr int kMoments = 10;
  constexpr auto kApart = 15ms;  // the window opens within the first 150 ms or so of a start
  for (int moment = 0; moment < kMoments; ++moment) {
    const auto after = moment * kApart;
    SCOPED_TRACE(fmt::format("the display goes {} ms after the start", after.count()));
    const std::filesystem::path folder = TestFolder() / std::to_string(moment);
    create_directories(folder);
    std::unique_ptr<Started> display = StartDisplay(folder / "display.txt");
    const std::filesystem::path output = folder / "game.txt";
    Started game({engine::ProgramFolder() / "clubtown", "--data-dir", folder / "data"}, output);
    std::this_thread::sleep_for(after);
    display->Kill();
    const std::optional<int> code = game.WaitForEnd(kPatience);
    ASSERT_TRUE(code) << "it plays on to nobody:\n" << Read(output);
    EXPECT_EQ(*code, EXIT_FAILURE) << Read(output);
  }
}

}  // namespace
