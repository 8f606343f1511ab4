// A queue of actions for the next frame. It is also the way from another thread to the main one: Add, AddOneTimeCall
// and Contains may be called from anywhere, with actions that are owned by Owner::RunLong().
#pragma once

#include "framework/agents/agent_object.h"

namespace QEL {

class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  AUTHORED(NextFrameCall, AgentObject<NextFrameCall>);

  // Only the main thread can make the agent: until it has, what other threads add waits.
  static void Add(Callback<> action) { Queue(std::move(action), /*once=*/false); }
  static void AddOneTimeCall(Callback<> action) { Queue(std::move(action), /*once=*/true); }
  static bool Contains(const Callback<>& action);

  // However often it is asked for in a frame, the stored settings are flushed once.
  static void SavePrefs();

 private:
  static void Queue(Callback<> action, bool once);

  void OnFrame() override;

  std::vector<Callback<>> _buffer;
};

}  // namespace QEL
