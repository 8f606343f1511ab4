#include "support/runner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/formats/files.h"
#include "support/child_process.h"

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
