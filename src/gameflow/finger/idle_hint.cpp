/*
 * Ties the finger to a watch on touches: quiet leads to Help, and a touch to ResetHelp, which
 * hides the finger, clears the watch and starts it again.
 */
#include "gameflow/finger/idle_hint.h"

namespace QEL_Tutorials {

void IdleFingerHint::StartHelp() {
  if (_touchActivity) {
    _touchActivity->Start();
  } else {
    Watch();
  }
}

void IdleFingerHint::StopHelp() {
  if (_touchActivity) {
    _touchActivity->Stop();
    _touchActivity->Reset();
  }
  if (finger) finger->Hide();
}

void IdleFingerHint::WatchLater() {
  // A new watch runs at once, as StartHelp relies on, so it is stopped here.
  if (!_touchActivity) Watch();
  _touchActivity->Stop();
}

void IdleFingerHint::Watch() {
  _touchActivity = MakeOwned<Additions::Utils::TouchActivity>(timeToHelp, this);
  _touchActivity->OnNonActivity.Add(this, &IdleFingerHint::Help);
  _touchActivity->OnActivityRegistered.Add(this, &IdleFingerHint::ResetHelp);
}

Ref<Finger> IdleFingerHint::TheFinger() {
  if (!finger) finger = FingerManager::GetAvaliableFinger();
  return finger;
}

}  // namespace QEL_Tutorials
