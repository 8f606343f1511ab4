/*
 * Counts the processors in the process's affinity mask, or the hardware's if that call fails.
 */
#include "engine/core/parallel.h"

#include <sched.h>

namespace engine {

unsigned UsableProcessors() {
  cpu_set_t usable;
  if (sched_getaffinity(0, sizeof usable, &usable) == 0) return unsigned(std::max(1, CPU_COUNT(&usable)));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace engine
