/*
 * Starts a gesture by aiming the finger, choosing its clip and building a tween, whose events show
 * the finger, keep it on a parent and pass on the gesture's actions.
 */
#include "gameflow/finger/tutorial_primitive.h"

#include "gameflow/flights/seen_places.h"

namespace QEL_Tutorials {

void ITutorialPrimitive::Play() {
  _tween.Kill();
  _finger->Aim(Places());
  DefineAnimation();
  CreateTweens();
}

void ITutorialPrimitive::Complete() {
  // The tween is killed first, so it cannot go on and complete a second time.
  Kill();
  _onCompleteCallbacks();
}

void ITutorialPrimitive::Run(const Tween& tween) {
  _tween = tween.Loops(_loops, _loopType).Delay(_delay).DiesWith(_finger);
  _tween.OnStart(_finger, &Finger::Show)
      .OnStart(this, [this] { _onStartCallbacks(); })
      .OnUpdate(this, &ITutorialPrimitive::Update)
      .OnLoop(this, [this] { _onStepCompleteCallbacks(); })
      .Then(this, [this] { _onCompleteCallbacks(); });
}

void ITutorialPrimitive::Update() {
  if (_isParentAvaliable && _parent) _finger->GetNode()->SetPosition(WorldPlaceOf(_parent));
  _onUpdateCallbacks();
}

}  // namespace QEL_Tutorials
