#include "support/runner.h"

#include <cstdio>

#include "engine/formats/files.h"
#include "support/child_process.h"

namespace {

using testing::HasSubstr;

// Run only by the test below, which asks for them.
TEST(Runner, DISABLED_FailsSayingWhy) {
  std::fputs("what it was doing as it went wrong\n", stderr);
  ADD_FAILURE() << "the reason it failed";
}

TEST(Runner, DISABLED_Passes) { std::puts("nothing went wrong"); }

TEST(Runner, KeepsTheWholeOutputOfAFailedTestAndNothingOfAPassingOne) {
  const std::filesystem::path failed = FailureFile("Runner.DISABLED_FailsSayingWhy", ".log");
  const std::filesystem::path passed = FailureFile("Runner.DISABLED_Passes", ".log");
  for (const auto& file : {failed, passed}) std::filesystem::remove(file);

  ChildProcess tests("clubtown-tests",
                     {"tests/support/", "--gtest_filter=Runner.DISABLED_*", "--gtest_also_run_disabled_tests"});
  std::string printed;
  while (const std::optional<std::string> line = tests.ReadLine()) printed += *line + "\n";
  EXPECT_EQ(tests.Finish(), EXIT_FAILURE);
  EXPECT_THAT(printed, HasSubstr("1 passed, 1 failed"));
  EXPECT_THAT(printed, HasSubstr(failed.string()));

  const std::string kept = engine::ReadFile(failed).value_or("");
  EXPECT_THAT(kept, HasSubstr("Runner.DISABLED_FailsSayingWhy: failed"));
  EXPECT_THAT(kept, HasSubstr("what it was doing as it went wrong"));
  EXPECT_THAT(kept, HasSubstr("the reason it failed"));
  EXPECT_FALSE(std::filesystem::exists(passed));
  std::filesystem::remove(failed);
}

// Unless asked for, they are left out, as gtest leaves them: none matches.
TEST(Runner, LeavesOutDisabledTests) {
  EXPECT_EQ(ChildProcess("clubtown-tests", {"tests/support/", "--gtest_filter=Runner.DISABLED_*"}).Finish(), 2);
}

}  // namespace
