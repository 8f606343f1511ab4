// Work for the graphics driver on a thread of its own, with a context that shares the screen's textures: a large
// texture is made there, a job at a time, while the screen goes on drawing from the one that it is to replace.
//
//   const auto job = DriverThread::Start([](const std::atomic_bool& stopped) { ... });  // none: do it here
//   if (job->IsDone()) ...  // its work has ended, and the driver has finished all that it asked of it
//
// The work may throw; what it throws is kept for whoever finishes the job. It should look at `stopped` now and then.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class DriverThread {
 public:
  using Work = std::function<void(const std::atomic_bool& stopped)>;

  // The caller's to keep and to ask whether it is done; the rest is the thread's own.
  struct Job {
    bool IsDone() const { return done.load(std::memory_order_acquire); }

    Work work;
    std::atomic_bool stopped = false, done = false;
    std::exception_ptr failure;
  };

  // Call where the screen's context is current. None where the driver gives no context to share, or no thread can
  // take it: the caller then does the work itself.
  static std::shared_ptr<Job> Start(Work work);
  // Waits until the job has ended, and throws what its work threw.
  static void Finish(Job& job);
  // Asks the job to stop; it ends soon after, or at once if it has not begun.
  static void Stop(Job& job);
};

}  // namespace engine
