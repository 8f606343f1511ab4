// Work shared out over a few threads, for loading that would otherwise hold up the first picture of a scene.
//
//   std::vector<Decoded> decoded(files.size());
//   ForEachInParallel(files.size(), [&](size_t i) { decoded[i] = Decode(files[i]); });
//
// Each index is done once, by whichever worker comes to it first; the call returns when all are done. The work must
// touch nothing shared but its own slot: no scene, no settings, no log. What the first failing index throws is thrown
// again here, once the others have stopped; indices not yet begun are then skipped.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The processors that this process may run on: where it is held to some of the machine's, as a container or
// `taskset` may do, only those. At least 1.
unsigned UsableProcessors();

// At most this many threads, the caller's among them, and never more than the machine has cores to spare.
inline constexpr unsigned kMostLoadingWorkers = 4;

template <class Each>
void ForEachInParallel(size_t count, Each&& each, unsigned most = kMostLoadingWorkers) {
  const unsigned spare = UsableProcessors();
  const unsigned workers = unsigned(std::min<size_t>({count, size_t(most), size_t(spare)}));
  std::atomic<size_t> next = 0;
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  std::mutex failing;
  const auto work = [&] {
    for (size_t index; !failed && (index = next++) < count;) {
      try {
        each(index);
      } catch (...) {
        const std::scoped_lock lock(failing);
        if (!failure) failure = std::current_exception();
        failed = true;
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (unsigned helper = 1; helper < workers; ++helper) helpers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
