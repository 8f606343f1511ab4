// Runs routines for code that is no component. One that is bound to the scene ends when the scene is left; any other
// runs on through scene changes.
#pragma once

#include "framework/agents/agent_object.h"

namespace QEL {

class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  AUTHORED(CoroutineHandler, AgentObject<CoroutineHandler>);

  static RoutineHandle Start(Routine routine, bool bindOnScene = false);
  static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
  // Calls back after the wait, or after each of them.
  static RoutineHandle Start(const Wait& instruction, Callback<> callback, bool bindOnScene, bool repeating = false) {
    return Start(InstructionCallback(instruction, std::move(callback), repeating), bindOnScene);
  }
  static RoutineHandle Start(Routine instruction, Callback<> callback, bool bindOnScene);
  static Routine InstructionCallback(Wait instruction, Callback<> callback, bool repeating = false);

  static void Stop(RoutineHandle handle) { handle.Stop(); }
  static void StopAllOnScene();

 private:
  static inline Ref<Node> _on_scene;
};

struct CoroutineExtensions {
  static void Kill(RoutineHandle handle) { CoroutineHandler::Stop(handle); }
  static RoutineHandle OnComplete(RoutineHandle target, Callback<> complete, bool bindOnScene = true) {
    return CoroutineHandler::Start(target.operator co_await(), std::move(complete), bindOnScene);
  }
};

}  // namespace QEL
