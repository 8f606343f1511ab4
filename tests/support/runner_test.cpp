#include "support/runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <sched.h>
#include <unistd.h>

#include "engine/formats/files.h"
#include "support/child_process.h"
#include "support/test_folder.h"

namespace {

using testing::HasSubstr;

// Two tests for the runner to run, one failing and one passing. They exist only in a run that the test below starts
// with this variable set, so that an ordinary run never meets the one that fails.
constexpr const char* kWithTheFixtures = "CLUBTOWN_RUNNER_FIXTURES";

class FailsSayingWhy : public testing::Test {
  void TestBody() override {
    std::fputs("what it was doing as it went wrong\n", stderr);
    ADD_FAILURE() << "the reason it failed";
  }
};

class Passes : public testing::Test {
  void TestBody() override { std::puts("nothing went wrong"); }
};

const bool kFixturesRegistered = [] {
  if (!std::getenv(kWithTheFixtures)) return false;
  testing::RegisterTest("RunnerFixture", "FailsSayingWhy", nullptr, nullptr, __FILE__, __LINE__,
                        []() -> testing::Test* { return new FailsSayingWhy; });
  testing::RegisterTest("RunnerFixture", "Passes", nullptr, nullptr, __FILE__, __LINE__,
                        []() -> testing::Test* { return new Passes; });
  return true;
}();

// Tests that run until they are let go, for the test below to count how many the runner runs at once. Each marks
// itself in the folder this variable names while it runs, and waits there until it is let go. They exist only in a
// run that the test below starts with this variable set.
constexpr const char* kSideBySideFolder = "CLUBTOWN_RUNNER_SIDE_BY_SIDE";
constexpr int kSideBySideTests = 6;
// Only to give up on a runner that has stopped starting tests; nothing waits for it to pass.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kLookAgain = std::chrono::milliseconds(2);

// Waits until `done` holds; false if it never did within the patience.
bool WaitUntil(const std::function<bool()>& done) {
  for (const auto until = std::chrono::steady_clock::now() + kPatience; !done();) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(kLookAgain);
  }
  return true;
}

class RunsUntilLetGo : public testing::Test {
 public:
  explicit RunsUntilLetGo(int number) : _number(number) {}

 private:
  void TestBody() override {
    const std::filesystem::path folder = std::getenv(kSideBySideFolder), name = std::to_string(_number);
    // The runner that started it, whose tests the test below counts.
    engine::WriteFile(folder / "running" / name, std::to_string(getppid()));
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "let go" / name); }));
    std::filesystem::remove(folder / "running" / name);
  }

  int _number;
};

const bool kSideBySideRegistered = [] {
  if (!std::getenv(kSideBySideFolder)) return false;
  for (int number = 0; number < kSideBySideTests; ++number) {
    testing::RegisterTest("RunnerFixture", fmt::format("RunsUntilLetGo{}", number).c_str(), nullptr, nullptr, __FILE__,
                          __LINE__, [number]() -> testing::Test* { return new RunsUntilLetGo(number); });
  }
  return true;
}();

// The processes that `parent` has started and that have not ended.
int LiveChildrenOf(pid_t parent) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // "pid (name) state parent ...", where the name may hold anything. The system tells no size for it.
    std::ostringstream read;
    read << std::ifstream(entry.path() / "stat").rdbuf();
    const std::string stat = read.str();
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) continue;
    char state = 0;
    pid_t its_parent = 0;
    std::istringstream(stat.substr(name_end + 1)) >> state >> its_parent;
    count += its_parent == parent && state != 'Z';
  }
  return count;
}

// Held to two processors, as a container or `taskset` may hold it, the runner runs two tests at a time, whatever the
// machine has; held to the one a machine may have, one at a time.
//
// The tests are let go one at a time. Before each, all that may run by then are waiting, and none can end: a runner
// that keeps to its number has started no more, while one that does not has started all it would within the one pass
// that starts them.
TEST(Runner, RunsAsManyTestsAtOnceAsItHasProcessorsToRunOn) {
  ASSERT_FALSE(kSideBySideRegistered) << "the fixtures are only for the run this test starts";
  cpu_set_t usable;
  ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
  cpu_set_t held;
  CPU_ZERO(&held);
  for (int processor = 0; processor < CPU_SETSIZE && CPU_COUNT(&held) < 2; ++processor) {
    if (CPU_ISSET(processor, &usable)) CPU_SET(processor, &held);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
  const int at_once = CPU_COUNT(&held);
  const std::filesystem::path folder = TestFolder() / "side by side", running = folder / "running";
  for (const char* part : {"running", "let go"}) std::filesystem::create_directories(folder / part);
  setenv(kSideBySideFolder, folder.c_str(), 1);
  unsetenv("JOBS");
  ChildProcess tests("clubtown-tests", {"tests/support/", "--gtest_filter=RunnerFixture.RunsUntilLetGo*"});

  // Those of the tests that are running, in order; not a mark still being written, which has a name of its own.
  const auto marks = [&] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(running)) {
      if (!entry.path().has_extension()) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
  };
  int most = 0;
  for (int let_go = 0; let_go < kSideBySideTests; ++let_go) {
    const size_t waiting = std::min(at_once, kSideBySideTests - let_go);
    ASSERT_TRUE(WaitUntil([&] { return marks().size() >= waiting; })) << "fewer tests run than may";
    const std::filesystem::path next = marks().front();
    const std::optional<std::string> runner = engine::ReadFile(next);
    ASSERT_TRUE(runner);
    most = std::max(most, LiveChildrenOf(std::stoi(*runner)));
    engine::WriteFile(folder / "let go" / next.filename(), "");
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(next); }));
  }
  std::string printed;
  while (const std::optional<std::string> line = tests.ReadLine()) printed += *line + "\n";
  EXPECT_EQ(tests.Finish(), EXIT_SUCCESS) << printed;
  EXPECT_EQ(most, at_once);
}

TEST(Runner, KeepsTheWholeOutputOfAFailedTestAndNothingOfAPassingOne) {
  ASSERT_FALSE(kFixturesRegistered) << "the fixtures are only for the run this test starts";
  const std::filesystem::path failed = FailureFile("RunnerFixture.FailsSayingWhy", ".log");
  const std::filesystem::path passed = FailureFile("RunnerFixture.Passes", ".log");
  for (const auto& file : {failed, passed}) std::filesystem::remove(file);

  setenv(kWithTheFixtures, "1", 1);
  ChildProcess tests("clubtown-tests", {"tests/support/", "--gtest_filter=RunnerFixture.*"});
  unsetenv(kWithTheFixtures);
  std::string printed;
  while (const std::optional<std::string> line = tests.ReadLine()) printed += *line + "\n";
  EXPECT_EQ(tests.Finish(), EXIT_FAILURE);
  EXPECT_THAT(printed, HasSubstr("1 passed, 1 failed"));
  EXPECT_THAT(printed, HasSubstr(failed.string()));

  const std::string kept = engine::ReadFile(failed).value_or("");
  EXPECT_THAT(kept, HasSubstr("RunnerFixture.FailsSayingWhy: failed"));
  EXPECT_THAT(kept, HasSubstr("what it was doing as it went wrong"));
  EXPECT_THAT(kept, HasSubstr("the reason it failed"));
  EXPECT_FALSE(std::filesystem::exists(passed));
  std::filesystem::remove(failed);
}

}  // namespace
