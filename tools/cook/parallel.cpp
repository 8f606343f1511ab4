/*
 * Runs a loop's calls on the calling thread and on helpers, drawn from one count of spare threads
 * that nested loops share.
 */
#include "cook/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "engine/core/parallel.h"

namespace cook {
namespace {

int ThreadLimit() {
  const char* jobs = std::getenv("JOBS");
  // JOBS that is not a number reads as 0 and so gives one thread.
  return std::max(1, jobs ? std::atoi(jobs) : int(engine::UsableProcessors()));
}

std::atomic<int> spare_threads = ThreadLimit() - 1;

bool TakeSpareThread() {
  // Taking first and giving back on failure needs no lock; the count may dip below zero meanwhile,
  // which others read as none spare.
  if (spare_threads-- > 0) return true;
  ++spare_threads;
  return false;
}

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  // Each worker owns one thread of the limit, and gives it up before it waits for those that it started.
  const std::function<void()> worker = [&] {
    std::vector<std::jthread> started;
    for (size_t index; (index = next++) < count;) {
      if (next < count && TakeSpareThread()) started.emplace_back(worker);
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
    ++spare_threads;
  };
  worker();
  // The caller runs on, so it takes back the place its worker gave up, even if that leaves the
  // count negative.
  --spare_threads;
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace cook
