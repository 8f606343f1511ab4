/*
 * Gathers actions from the main and other threads under g_lock and runs them in the agent's frame,
 * outside the lock. OnFrame swaps the queue with its emptied buffer, so an action queued by a
 * running one waits for the frame after. One that throws a std::exception is logged, and the rest
 * still run.
 */
#include "framework/agents/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/platform/settings.h"
#include "framework/core/catched_exception.h"

namespace QEL {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

// Recursive, since Queue calls Contains while it holds the lock.
std::recursive_mutex g_lock;
std::vector<Callback<>> g_queue;
// Lets OnFrame skip the lock in frames for which nothing was queued.
std::atomic<bool> g_pending = false;

}  // namespace

REGISTER(NextFrameCall);

bool NextFrameCall::Contains(const Callback<>& action) {
  const std::scoped_lock lock(g_lock);
  return std::ranges::count(g_queue, action) > 0;
}

void NextFrameCall::SavePrefs() { AddOneTimeCall({Owner::RunLong(), Settings::Flush}); }

void NextFrameCall::Queue(Callback<> action, bool once) {
  if (action == nullptr) {
    // By way of the queue, since the log belongs to the main thread.
    return Add({Owner::RunLong(), [] { Log::Error("NextFrameCall Please remove call to empty Action"); }});
  }
  {
    const std::scoped_lock lock(g_lock);
    if (!once || !Contains(action)) g_queue.push_back(std::move(action));
    g_pending = true;
  }
  if (std::this_thread::get_id() == kMainThread) CheckAgent();
}

void NextFrameCall::OnFrame() {
  if (!g_pending) return;
  {
    const std::scoped_lock lock(g_lock);
    _buffer.swap(g_queue);
    g_pending = false;
  }
  for (const Callback<>& action : _buffer) AttemptCallback("NextFrameCall", action);
  _buffer.clear();
}

}  // namespace QEL
