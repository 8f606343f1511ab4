// Loops that share the cooker's threads: $JOBS of them, or one per processor.
#pragma once

#include <cstddef>
#include <functional>

namespace cook {

// Calls `work` with 0 to count - 1 on every thread that is or becomes free; loops may nest.
// When calls throw, the exception of the lowest index is passed on once all have ended.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace cook
