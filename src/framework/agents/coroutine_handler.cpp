/*
 * Starts routines either on the lasting agent or on a scene node that is made again once the old
 * one is gone.
 */
#include "framework/agents/coroutine_handler.h"

#include "framework/core/catched_exception.h"

namespace QEL {
namespace {

constexpr std::string_view kFailurePrefix = "CoroutineHandler";

Routine CallAfter(Routine instruction, Callback<> callback) {
  co_await instruction;
  AttemptCallback(kFailurePrefix, callback);
}

}  // namespace

REGISTER(CoroutineHandler);

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  if (!bindOnScene) return CheckAgent()->StartRoutine(std::move(routine));
  if (!_on_scene) _on_scene = Node::Create("CoroutineOnScene");
  return _on_scene->GetOrAdd<Component>()->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Callback<> callback, bool bindOnScene) {
  return Start(CallAfter(std::move(instruction), std::move(callback)), bindOnScene);
}

// An empty callback ends the loop after one wait, even when repeating.
Routine CoroutineHandler::InstructionCallback(Wait instruction, Callback<> callback, bool repeating) {
  while (true) {
    const bool is_met_already = instruction.await_ready();
    // A wait that is already met still gives up one frame; otherwise a repeating one would loop
    // without ever yielding.
    co_await (is_met_already ? NextFrame() : Wait(instruction));
    AttemptCallback(kFailurePrefix, callback);
    if (!repeating || !callback) break;
  }
}

// Routines started on the agent itself keep running.
void CoroutineHandler::StopAllOnScene() {
  if (_on_scene) _on_scene->Get<Component>()->StopRoutines();
}

}  // namespace QEL
