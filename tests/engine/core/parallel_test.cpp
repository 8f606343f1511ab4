/*
 * Checks that ForEachInParallel calls the work once for each index, and that an exception from one
 * index reaches the caller after the workers have stopped.
 */
#include "engine/core/parallel.h"

#include "engine/probe.h"

namespace probes {
namespace {

TEST(ForEachInParallel, DoesEveryIndexOnceWhateverTheWorkersAndCount) {
  for (const size_t count : {0, 1, 3, 1000}) {
    for (const unsigned most : {1u, 2u, 8u}) {
      // Atomic because workers may count at the same time; with a count of 0 the check below
      // passes on an empty list, so that case only shows that the call returns.
      std::vector<std::atomic<int>> done(count);
      ForEachInParallel(count, [&](size_t i) { ++done[i]; }, most);
      EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; })) << count << " with " << most;
    }
  }
}

TEST(ForEachInParallel, ThrowsWhatAnIndexThrewOnceAllHaveStopped) {
  std::atomic<int> running = 0, after = 0;
  const auto work = [&](size_t i) {
    ++running;
    if (i == 5) {
      // Must come before the throw, or running would stay at 1.
      --running;
      throw std::runtime_error("five");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    --running;
    ++after;
  };
  EXPECT_THAT([&] { ForEachInParallel(10'000, work, 4); }, testing::ThrowsMessage<std::runtime_error>("five"));
  EXPECT_EQ(running, 0) << "no worker is left running";
  // Without skipping, each index but the throwing one would finish, which makes 9,999.
  EXPECT_LT(after, 10'000 - 1) << "what had not begun was skipped";
}

}  // namespace
}  // namespace probes
