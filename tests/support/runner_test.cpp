#include "support/runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sched.h>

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

// Tests that note how many of them run at once, in the folder this variable names: each marks itself there while it
// runs, and writes down how many marks it saw.
constexpr const char* kSideBySideFolder = "CLUBTOWN_RUNNER_SIDE_BY_SIDE";
constexpr int kSideBySideTests = 6;

class NotesWhoRunsBesideIt : public testing::Test {
 public:
  explicit NotesWhoRunsBesideIt(int number) : _number(number) {}

 private:
  void TestBody() override {
    const std::filesystem::path folder = std::getenv(kSideBySideFolder),
                                mark = folder / "running" / std::to_string(_number);
    engine::WriteFile(mark, "");
    // Long enough for all that start together to have started.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::ofstream(folder / "seen" / std::to_string(_number))
        << std::ranges::distance(std::filesystem::directory_iterator(folder / "running"));
    std::filesystem::remove(mark);
  }

  int _number;
};

const bool kSideBySideRegistered = [] {
  if (!std::getenv(kSideBySideFolder)) return false;
  for (int number = 0; number < kSideBySideTests; ++number) {
    testing::RegisterTest("RunnerFixture", fmt::format("NotesWhoRunsBesideIt{}", number).c_str(), nullptr, nullptr,
                          __FILE__, __LINE__,
                          [number]() -> testing::Test* { return new NotesWhoRunsBesideIt(number); });
  }
  return true;
}();

// Held to two processors, as a container or `taskset` may hold it, the runner runs two tests at a time, whatever the
// machine has; held to the one a machine may have, one at a time.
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
  const std::filesystem::path folder = TestFolder() / "side by side";
  for (const char* part : {"running", "seen"}) std::filesystem::create_directories(folder / part);
  setenv(kSideBySideFolder, folder.c_str(), 1);
  unsetenv("JOBS");
  ChildProcess tests("clubtown-tests", {"tests/support/", "--gtest_filter=RunnerFixture.NotesWhoRunsBesideIt*"});
  std::string printed;
  while (const std::optional<std::string> line = tests.ReadLine()) printed += *line + "\n";
  EXPECT_EQ(tests.Finish(), EXIT_SUCCESS) << printed;

  int most = 0;
  for (int number = 0; number < kSideBySideTests; ++number) {
    int seen = 0;
    std::ifstream(folder / "seen" / std::to_string(number)) >> seen;
    EXPECT_GE(seen, 1) << "test " << number;
    most = std::max(most, seen);
  }
  EXPECT_EQ(most, CPU_COUNT(&held));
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
