#include "support/runner.h"

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <list>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/parallel.h"
#include "engine/formats/files.h"
#include "engine/platform/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr bool kSanitized = __has_feature(address_sanitizer);
// Generous, since they are there to end a hang and must hold on a busy machine.
constexpr auto kTimeLimit = kSanitized ? 360s : 120s;
constexpr auto kPlayThroughTimeLimit = 5 * kTimeLimit;
constexpr auto kPollInterval = 1ms;
constexpr std::string_view kPlayThroughFolder = "tests/play/";
// Runs that take hours, done by hand: only when their folder is named, and without a time limit.
constexpr std::string_view kByHandFolder = "tests/by_hand/";
constexpr std::string_view kUsage = R"(usage: clubtown-tests [PATH...] [options]
  PATH                    only tests whose source file starts so: tests/engine/ui/ (tests/by_hand/ only so)
  --skip=PATH             leave those out; of several matching paths the longest decides
  --gtest_filter=PATTERN  only tests of these names: 'Settings*:Xml*-*Slow'
  --verbose               print the output and time of passing tests too
  --in-process            run one test without forking, for a debugger
  --no-time-limit         let the tests take as long as they take, as the long runs by hand do
As many run side by side as there are processors that it may use, or as JOBS in the environment says. A failed
test's whole output is kept in failures/ beside this program, with any picture that it took of the screen.
PLAY_SCREEN=1024x768 plays the play-throughs that ask for no size of screen on one of that size, and keeps their
failures in failures/1024x768/.
)";

struct Options {
  std::vector<std::string> paths, skipped_paths;
  bool verbose = false, in_process = false, has_time_limit = true;
};

struct Test {
  std::string name;
  bool is_play_through = false, is_by_hand = false;
};

struct Run {
  Test test;
  fs::path folder;
  pid_t process = 0;
  WallClock::time_point start = WallClock::now();
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
  constexpr std::string_view kSkip = "--skip=";
  Options options;
  for (const std::string_view argument : arguments) {
    if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--in-process") {
      options.in_process = true;
    } else if (argument == "--no-time-limit") {
      options.has_time_limit = false;
    } else if (argument.starts_with(kSkip)) {
      options.skipped_paths.emplace_back(argument.substr(kSkip.size()));
    } else if (argument.starts_with('-')) {
      return std::nullopt;
    } else {
      options.paths.emplace_back(argument);
    }
  }
  if (options.paths.empty()) options.paths.emplace_back();
  return options;
}

bool MatchesAny(const std::string& patterns, const std::string& name) {
  std::istringstream list(patterns);
  for (std::string pattern; std::getline(list, pattern, ':');) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
  }
  return false;
}

bool PassesFilter(const std::string& name) {
  const std::string filter = GTEST_FLAG_GET(filter);
  const size_t dash = filter.find('-');
  if (dash != std::string::npos && MatchesAny(filter.substr(dash + 1), name)) return false;
  return dash == 0 || MatchesAny(filter.substr(0, dash), name);
}

int LongestPrefix(const std::vector<std::string>& prefixes, std::string_view file) {
  int longest = -1;
  for (const std::string& prefix : prefixes) {
    if (file.starts_with(prefix)) longest = std::max(longest, static_cast<int>(prefix.size()));
  }
  return longest;
}

// A compiler cache may have built the test from a path relative to the build folder.
std::string_view FromTheTop(std::string_view file) {
  while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
  return file;
}

std::vector<Test> SelectTests(const Options& options) {
  std::vector<Test> tests;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
      const std::string_view file = FromTheTop(suite.GetTestInfo(t)->file());
      if (LongestPrefix(options.paths, file) <= LongestPrefix(options.skipped_paths, file)) continue;
      const bool by_hand = file.starts_with(kByHandFolder);
      if (by_hand && LongestPrefix(options.paths, file) < static_cast<int>(kByHandFolder.size()) - 1) continue;
      if (PassesFilter(name)) tests.push_back({name, file.starts_with(kPlayThroughFolder), by_hand});
    }
  }
  // The long ones go first, so that none is left running alone at the end.
  std::ranges::stable_partition(tests, &Test::is_play_through);
  return tests;
}

int JobCount() {
  const char* jobs = std::getenv("JOBS");
  return std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(engine::UsableProcessors()));
}

// The game stores its settings through to the disk again and again, and a test waits for the disk each time. Unless
// TMPDIR says otherwise, each test's own folder, with the data folder of the games that it starts, lies in memory.
// Whatever else they make in the temporary folder stays where it was.
fs::path TemporaryRoot() {
  constexpr const char* kInMemory = "/dev/shm";
  if (!std::getenv("TMPDIR") && access(kInMemory, W_OK | X_OK) == 0) return kInMemory;
  return fs::temp_directory_path();
}

fs::path MakeTemporaryFolder() {
  std::string path = TemporaryRoot() / "clubtown-test-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  fs::create_directory(fs::path(path) / "test");
  return path;
}

class FailurePrinter : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    if (result.file_name()) fmt::print("{}:{}: ", result.file_name(), result.line_number());
    fmt::print("{}\n", result.message());
    std::fflush(stdout);
  }
};

bool HasLeaks() {
#if __has_feature(address_sanitizer)
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

class Runner {
 public:
  Runner(Options options, std::function<void(const fs::path&)> prepare)
      : _options(std::move(options)), _prepare(std::move(prepare)) {}

  int RunAll(const std::vector<Test>& tests) {
    const size_t jobs = JobCount();
    std::list<Run> running;
    for (auto next = tests.begin(); next != tests.end() || !running.empty();) {
      while (next != tests.end() && running.size() < jobs) running.push_back(Start(*next++));
      if (running.remove_if([this](const Run& run) { return Reap(run); }) == 0) {
        std::this_thread::sleep_for(kPollInterval);
      }
    }
    for (const std::string& failure : _failed) fmt::print("FAILED {}\n", failure);
    fmt::print("{} passed, {} failed\n", tests.size() - _failed.size(), _failed.size());
    return _failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  // Like the game, a test ends without destroying the run-long statics, whose order nobody controls.
  [[noreturn]] void RunHere(const Test& test, const fs::path& folder) {
    GTEST_FLAG_SET(filter, test.name);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    _prepare(folder / "test");
    const bool passed = RUN_ALL_TESTS() == 0 && !HasLeaks();
    std::fflush(nullptr);
    // Tells a test that passed from one that left early with exit code 0.
    if (passed) std::ofstream(folder / "passed");
    std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
  }

 private:
  Run Start(const Test& test) {
    Run run{test, MakeTemporaryFolder()};
    std::fflush(nullptr);
    run.process = fork();
    if (run.process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (run.process > 0) return run;

    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open((run.folder / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    RunHere(test, run.folder);
  }

  // Reports and clears away a run that has ended or is overdue; false while it goes on.
  bool Reap(const Run& run) {
    const std::chrono::duration<double> time = WallClock::now() - run.start;
    const bool overdue = _options.has_time_limit && !run.test.is_by_hand &&
                         time > (run.test.is_play_through ? kPlayThroughTimeLimit : kTimeLimit);
    if (overdue) kill(run.process, SIGKILL);
    int status = 0;
    if (waitpid(run.process, &status, overdue ? 0 : WNOHANG) == 0) return false;
    kill(-run.process, SIGKILL);  // whatever the test started and left behind

    const bool passed = fs::exists(run.folder / "passed");
    if (!passed || _options.verbose) {
      const char* verdict = passed                ? "passed"
                            : overdue             ? "timed out"
                            : WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                                                  : "failed";
      std::ostringstream output;
      output << std::ifstream(run.folder / "output").rdbuf();
      const std::string report =
          fmt::format("---- {}: {} ({:.2f} s)\n{}", run.test.name, verdict, time.count(), output.str());
      fmt::print("{}", report);
      if (!passed) {
        const std::string kept = Keep(run.test, report);
        fmt::print("  all of it is kept in {}\n", kept);
        _failed.push_back(fmt::format("{}, kept in {}", run.test.name, kept));
      }
      std::fflush(stdout);
    }
    std::error_code ignored;
    fs::remove_all(run.folder, ignored);
    return true;
  }

  // The output of a failed test, beside the pictures that it took of the screen, and when it failed.
  static std::string Keep(const Test& test, const std::string& report) {
    const fs::path file = FailureFile(test.name, ".log");
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> date{};
    std::strftime(date.data(), date.size(), "%F %T", &utc);
    try {
      engine::WriteFile(file, fmt::format("{} UTC\n{}", date.data(), report));
      return file.string();
    } catch (const fs::filesystem_error& error) {
      return fmt::format("nowhere ({})", error.what());
    }
  }

  Options _options;
  std::function<void(const fs::path&)> _prepare;
  std::vector<std::string> _failed;  // each with where its output is kept
};

}  // namespace

// Those of a run on another shape of screen are kept apart, so that the same test failing on two shapes keeps both.
fs::path FailureFile(std::string_view test, std::string_view extension) {
  const char* screen = std::getenv("PLAY_SCREEN");
  const fs::path kept = engine::ProgramFolder() / "failures";
  return (screen && *screen ? kept / screen : kept) / fmt::format("{}{}", test, extension);
}

int RunTestsApart(int argc, char** argv, const std::function<void(const fs::path&)>& prepare) {
  constexpr int kMisuse = 2;
  const bool wants_help = argc > 1 && argv[1] == std::string_view("--help");
  if (!wants_help) testing::InitGoogleTest(&argc, argv);
  const std::optional<Options> options = ParseOptions(std::span(argv, argc).subspan(1));
  if (!options) {
    fmt::print("{}", kUsage);
    return wants_help ? EXIT_SUCCESS : kMisuse;
  }
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const std::vector<Test> tests = SelectTests(*options);
  if (tests.empty() || (options->in_process && tests.size() > 1)) {
    fmt::print(stderr, "{} tests match.\n", tests.size());
    return kMisuse;
  }
  Runner runner(*options, prepare);
  if (options->in_process) runner.RunHere(tests.front(), MakeTemporaryFolder());
  return runner.RunAll(tests);
}
