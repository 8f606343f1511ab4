#include "engine/render/device/driver_thread.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <GLES3/gl3.h>
#include <unistd.h>

#include "engine/render/device/context.h"

namespace engine {
namespace {

// The thread and its jobs, made with the first job and kept for the run. It is stopped as the process exits, before
// the driver's own exit handlers run, which were registered before it.
class Worker {
 public:
  static Worker* Get() {
    static Worker* worker = Make();
    return worker;
  }

  void Add(std::shared_ptr<DriverThread::Job> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _added.notify_one();
  }

  void Wait(const DriverThread::Job& job) {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [&] { return job.IsDone(); });
  }

 private:
  static Worker* Make() {
    void* shared = GraphicsContext::ShareWithAnotherThread();
    if (!shared) return nullptr;
    auto* worker = new Worker;
    std::promise<bool> taken;
    std::future<bool> is_taken = taken.get_future();
    worker->_thread = std::thread([worker, shared, taken = std::move(taken)]() mutable { worker->Run(shared, taken); });
    if (!is_taken.get()) {
      worker->_thread.join();
      delete worker;
      return nullptr;
    }
    std::atexit([] { Get()->Quit(); });
    return worker;
  }

  void Run(void* shared, std::promise<bool>& taken) {
    const bool is_current = GraphicsContext::UseOnThisThread(shared);
    taken.set_value(is_current);
    if (!is_current) return;
    for (;;) {
      std::shared_ptr<DriverThread::Job> job;
      {
        std::unique_lock lock(_mutex);
        _added.wait(lock, [&] { return _quitting || !_jobs.empty(); });
        if (_quitting) break;
        job = _running = std::move(_jobs.front());
        _jobs.pop_front();
      }
      Do(*job);
      glFinish();  // so that the screen's context may draw from what it made
      {
        const std::scoped_lock lock(_mutex);
        job->done.store(true, std::memory_order_release);
        _running = nullptr;
      }
      _ended.notify_all();
    }
    GraphicsContext::LeaveThisThread();
  }

  static void Do(DriverThread::Job& job) {
    if (job.stopped) return;
    try {
      job.work(job.stopped);
    } catch (...) {
      job.failure = std::current_exception();
    }
  }

  // A process forked from the one that made the thread has no such thread to stop.
  void Quit() {
    if (getpid() != _process) return;
    {
      const std::scoped_lock lock(_mutex);
      _quitting = true;
      for (const auto& job : _jobs) job->stopped = true;
      if (_running) _running->stopped = true;
    }
    _added.notify_one();
    _thread.join();
  }

  std::mutex _mutex;
  std::condition_variable _added, _ended;
  std::deque<std::shared_ptr<DriverThread::Job>> _jobs;
  std::shared_ptr<DriverThread::Job> _running;
  bool _quitting = false;
  const pid_t _process = getpid();
  std::thread _thread;
};

}  // namespace

std::shared_ptr<DriverThread::Job> DriverThread::Start(Work work) {
  Worker* worker = Worker::Get();
  if (!worker) return nullptr;
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  worker->Add(job);
  return job;
}

void DriverThread::Finish(Job& job) {
  if (!job.IsDone()) Worker::Get()->Wait(job);
  if (job.failure) std::rethrow_exception(std::exchange(job.failure, nullptr));
}

void DriverThread::Stop(Job& job) { job.stopped = true; }

}  // namespace engine
