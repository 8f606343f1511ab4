// The game in its window on a virtual display of its own, which goes away: the game quits, rather than play on to
// nobody with nobody to close it. Skipped where there is no virtual display to be had.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "support/support.h"

namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr char kVirtualDisplay[] = "/usr/bin/Xvfb";
// Only to give up on a game that never ends, or never shows anything; no figure is asserted.
constexpr auto kPatience = 60s;

// A program started with its output, both streams, into a file; and, if asked, one more pipe as its descriptor 3, and
// a pipe into its input in place of none.
class Started {
 public:
  Started(std::vector<std::string> arguments, const std::filesystem::path& output, int* pipe_from_it = nullptr,
          int* pipe_to_it = nullptr) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int from[2] = {-1, -1}, to[2] = {-1, -1};
    if ((pipe_from_it && pipe2(from, O_CLOEXEC) != 0) || (pipe_to_it && pipe2(to, O_CLOEXEC) != 0)) {
      throw std::runtime_error("no pipe is left");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipe_to_it) {
      posix_spawn_file_actions_adddup2(&actions, to[0], STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (pipe_from_it) posix_spawn_file_actions_adddup2(&actions, from[1], 3);
    const int error = posix_spawn(&_process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_from_it) {
      close(from[1]);
      *pipe_from_it = from[0];
    }
    if (pipe_to_it) {
      close(to[0]);
      *pipe_to_it = to[1];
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

// The driver in a window, in a club, as its display goes: while it waits for the next command, and while it plays. It
// ends as the game does, and what the club stores on the way out, the dolls standing in it, has reached the disk, with
// no error and no sanitizer's report on the way. The stored keys name their club from a table first read after the
// window opened, which the display library's exit would free before a shutdown run from there could read it.
TEST(Window, TheDriverStoresWhatItHadWhenItsDisplayGoesAway) {
  ASSERT_TRUE(std::filesystem::exists(kVirtualDisplay)) << kVirtualDisplay << " is missing: scripts/setup installs it";
  struct Case {
    const char *club, *stored_on_the_way_out, *playing;
  };
  constexpr char kPlaying[] = R"({"do":"wait","seconds":60})";
  const Case cases[] = {{"SportClubLocation", "LocationOnSceneMastersSkins_SPORT_CLUB", ""},
                        {"SportClubLocation", "LocationOnSceneMastersSkins_SPORT_CLUB", kPlaying},
                        {"WaterClubLocation", "LocationOnSceneMastersSkins_WATER_CLUB", ""}};
  for (const auto& [club, stored_on_the_way_out, playing] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", club, *playing ? "while it plays" : "while it waits"));
    const std::filesystem::path folder = TestFolder() / club / (*playing ? "playing" : "waiting");
    create_directories(folder);
    std::unique_ptr<Started> display = StartDisplay(folder / "display.txt");
    const std::filesystem::path output = folder / "driver.txt";
    int commands = -1;
    Started driver(
        {engine::ProgramFolder() / "clubtown-drive", "--window", "--scene", club, "--data-dir", folder / "data"},
        output, nullptr, &commands);
    std::string lines = fmt::format(R"({{"do":"until","scene":"{}","timeout":30}})", club) + "\n";
    if (*playing) lines += playing + std::string("\n");
    ASSERT_EQ(write(commands, lines.data(), lines.size()), ssize_t(lines.size()));
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (Read(output).find(R"("ok":true,"time")") == std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "it never came into the club:\n" << Read(output);
      ASSERT_FALSE(driver.WaitForEnd(0s)) << "it ended first:\n" << Read(output);
      std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(*playing ? 300ms : 0ms);
    display.reset();
    const std::optional<int> code = driver.WaitForEnd(kPatience);
    close(commands);
    ASSERT_TRUE(code) << "it plays on to nobody:\n" << Read(output);
    EXPECT_EQ(*code, EXIT_FAILURE) << Read(output);
    EXPECT_THAT(Read(output), HasSubstr("the display has gone away"));
    EXPECT_THAT(Read(output), Not(ContainsRegex("(^|\n)error: |Sanitizer"))) << "a sanitizer's report ends with 1 too";
    Settings::Open(folder / "data");
    EXPECT_TRUE(Settings::Has(stored_on_the_way_out)) << Read(output);
    Settings::Close();
  }
}

// Stands between the game and a display, as a display of another number, and hangs up on the game for good once the
// display has said that much to it: the display goes away at a point of the conversation, whatever the machine's load.
class Relay {
 public:
  // To the display of that number; `cut`: the bytes of the display's after which it hangs up, none for never.
  Relay(int display, std::optional<size_t> cut) : _display(display), _cut(cut) {
    constexpr int kFirstNumber = 900, kNumbers = 90, kTries = 20;
    for (int tried = 0; tried < kTries && _listener < 0; ++tried) {
      const int number = kFirstNumber + (getpid() + tried * 7) % kNumbers;
      _listener = Listen(number);
      _name = ":" + std::to_string(number);
    }
    if (_listener < 0 || pipe2(_stop, O_CLOEXEC) != 0) throw std::runtime_error("the relay cannot listen");
    _thread = std::thread(&Relay::Pass, this);
  }
  Relay(const Relay&) = delete;
  ~Relay() {
    close(_stop[1]);
    _thread.join();
    close(_stop[0]);
  }

  const std::string& Name() const { return _name; }
  size_t Said() const { return _said; }  // by the display so far

 private:
  struct Link {
    int game, display;
  };

  // The socket of a display of that number, where the display's library looks first on this system: a name that no
  // file is left behind for.
  struct Address {
    explicit Address(int number) {
      const std::string path = fmt::format("/tmp/.X11-unix/X{}", number);
      std::ranges::copy(path, where.sun_path + 1);
      length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    }
    const sockaddr* Pointer() const { return reinterpret_cast<const sockaddr*>(&where); }

    sockaddr_un where{.sun_family = AF_UNIX};
    socklen_t length;
  };

  static int Listen(int number) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const Address address(number);
    if (bind(socket, address.Pointer(), address.length) == 0 && listen(socket, 8) == 0) return socket;
    close(socket);
    return -1;
  }

  int ConnectToTheDisplay() const {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const Address address(_display);
    if (connect(socket, address.Pointer(), address.length) != 0) ADD_FAILURE() << "the relay cannot reach the display";
    return socket;
  }

  // Passes on what one end has sent, with the files that it hands over, but no more than `most` bytes of it: the
  // bytes passed, none once that end has hung up.
  static std::optional<size_t> PassOn(int from, int to, size_t most) {
    std::array<char, 1 << 16> bytes;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int) * 16)> files{};
    iovec part{bytes.data(), bytes.size()};
    msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = files.data(), .msg_controllen = files.size()};
    const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
    if (got <= 0) return std::nullopt;
    std::vector<int> handed;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
      const auto* first = reinterpret_cast<const int*>(CMSG_DATA(header));
      handed.insert(handed.end(), first, first + (header->cmsg_len - CMSG_LEN(0)) / sizeof(int));
    }
    const size_t passing = std::min(size_t(got), most);
    part.iov_len = passing;
    for (size_t sent = 0; sent < passing;) {
      const ssize_t now = sendmsg(to, &message, MSG_NOSIGNAL);
      if (now <= 0) break;
      sent += now;
      part.iov_base = bytes.data() + sent;
      part.iov_len = passing - sent;
      // The files go with the first bytes.
      message.msg_control = nullptr;
      message.msg_controllen = 0;
    }
    for (const int file : handed) close(file);
    return passing;
  }

  void Pass() {
    std::vector<Link> links;
    const auto end = [&](size_t link) {
      close(links[link].game);
      close(links[link].display);
      links.erase(links.begin() + ptrdiff_t(link));
    };
    for (;;) {
      // A closed listener is passed over.
      std::vector<pollfd> files{{_stop[0], POLLIN, 0}, {_listener, POLLIN, 0}};
      for (const Link& link : links) {
        files.push_back({link.game, POLLIN, 0});
        files.push_back({link.display, POLLIN, 0});
      }
      if (poll(files.data(), files.size(), -1) < 0) continue;
      if (files[0].revents) break;
      if (files[1].revents) {
        links.push_back({accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC), ConnectToTheDisplay()});
        continue;
      }
      for (size_t link = 0; link < links.size(); ++link) {
        const auto [game, display] = links[link];
        bool open = !files[2 + 2 * link].revents || PassOn(game, display, SIZE_MAX);
        if (open && files[3 + 2 * link].revents) {
          const std::optional<size_t> said = PassOn(display, game, _cut ? *_cut - _said : SIZE_MAX);
          open = said.has_value();
          _said += said.value_or(0);
        }
        if (_cut && _said >= *_cut) {
          while (!links.empty()) end(0);
          close(std::exchange(_listener, -1));
          break;
        }
        if (!open) {
          end(link);
          break;
        }
      }
    }
    while (!links.empty()) end(0);
    if (_listener >= 0) close(_listener);
  }

  const int _display;
  const std::optional<size_t> _cut;
  std::string _name;
  int _listener = -1;
  int _stop[2] = {-1, -1};
  std::atomic<size_t> _said = 0;
  std::thread _thread;
};

// Where the display goes as the window and its context are being made, a graphics library that reads the display's
// answers without looking whether there was one brings the game down, and the display's library ends the process
// from inside whichever call noticed, with the settings still being opened beside it. The game must end as it does at
// any other moment, in its own words. The display goes at ten points of what it says until the first picture.
TEST(Window, TheGameQuitsWhenItsDisplayGoesAwayAsItOpensItsWindow) {
  ASSERT_TRUE(std::filesystem::exists(kVirtualDisplay)) << kVirtualDisplay << " is missing: scripts/setup installs it";
  const std::unique_ptr<Started> display = StartDisplay(TestFolder() / "display.txt");
  const int number = std::stoi(std::getenv("DISPLAY") + 1);
  const auto start = [](const Relay& relay, const std::filesystem::path& folder) {
    create_directories(folder);
    setenv("DISPLAY", relay.Name().c_str(), 1);
    return std::make_unique<Started>(
        std::vector<std::string>{engine::ProgramFolder() / "clubtown", "--verbose", "--data-dir", folder / "data"},
        folder / "game.txt");
  };

  size_t until_the_first_picture = 0;
  {
    const Relay relay(number, std::nullopt);
    const std::unique_ptr<Started> game = start(relay, TestFolder() / "whole");
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (Read(TestFolder() / "whole" / "game.txt").find("The first picture was shown") == std::string::npos) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << Read(TestFolder() / "whole" / "game.txt");
      ASSERT_FALSE(game->WaitForEnd(0s)) << Read(TestFolder() / "whole" / "game.txt");
      std::this_thread::sleep_for(5ms);
    }
    until_the_first_picture = relay.Said();
  }

  constexpr int kMoments = 10;
  for (int moment = 0; moment < kMoments; ++moment) {
    const size_t cut = until_the_first_picture * moment / kMoments;
    SCOPED_TRACE(fmt::format("the display goes after {} of its {} bytes", cut, until_the_first_picture));
    const std::filesystem::path folder = TestFolder() / std::to_string(moment);
    const Relay relay(number, cut);
    const std::unique_ptr<Started> game = start(relay, folder);
    const std::optional<int> code = game->WaitForEnd(kPatience);
    const std::string said = Read(folder / "game.txt");
    ASSERT_TRUE(code) << "it plays on to nobody:\n" << said;
    EXPECT_EQ(*code, EXIT_FAILURE) << said;
    EXPECT_THAT(said, testing::AnyOf(HasSubstr("There is no display"), HasSubstr("The game needs a window"),
                                     HasSubstr("The game quits: the display has gone away")));
    EXPECT_THAT(said, testing::Not(HasSubstr("Sanitizer")));
  }
}

}  // namespace
