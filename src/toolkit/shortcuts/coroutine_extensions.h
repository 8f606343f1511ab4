// Small routines that are wanted everywhere. Each runs on `runner`, in game time, and ends with its node.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

// A wait on the clock of the physics steps.
Routine WaitForFixedUpdateSeconds(float seconds);

namespace Game::Scripts::Extensions {

namespace CoroutineExtensions {

using Easing = std::function<float(float)>;

// The first call comes after `delay` plus one `interval`.
RoutineHandle RepeatingCall(Ref<Component> runner, float delay, float interval, std::function<void()> call);
// At the end of this frame.
RoutineHandle NextFrameCall(Ref<Component> runner, std::function<void()> call);
RoutineHandle DelayedCall(Ref<Component> runner, float delay, std::function<void()> call);
RoutineHandle DelayedCallFixedUpdate(Ref<Component> runner, float delay, std::function<void()> call);
RoutineHandle WaitForEndOfFrames(Ref<Component> runner, int numberOfFrames);
// `onUpdate` gets ease(0) inside the call, a value for each frame or physics step, and at last exactly ease(1).
RoutineHandle LerpUpdate(Ref<Component> runner, float duration, std::function<void(float)> onUpdate,
                         Easing ease = std::identity(), std::function<void()> onComplete = {});
RoutineHandle LerpFixedUpdate(Ref<Component> runner, float duration, std::function<void(float)> onUpdate,
                              Easing ease = std::identity(), std::function<void()> onComplete = {});
Routine WaitAll(std::vector<RoutineHandle> routines);
inline void StopCoroutineIfNotNull(RoutineHandle routine) { routine.Stop(); }

}  // namespace CoroutineExtensions

namespace TweenExtensions {

inline void KillIfValid(const Tween& tween, bool complete = false) {
  if (complete) tween.Complete();
  tween.Kill();
}

}  // namespace TweenExtensions
}  // namespace Game::Scripts::Extensions
