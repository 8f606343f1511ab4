/*
 * Turns the static touch events into a drag of one node. A start that lands on the node claims its
 * finger in _finger, and later holds and the lift count as the drag's own only when they carry
 * that finger. The handlers store the pointer before they call a virtual hook, because the hooks
 * read it back through Pointer().
 */
#include "minigames/dance/shared/touch_element_action.h"

#include "engine/render/camera.h"

namespace Game::MusicVideo::Actions {

REGISTER(TouchElementAction);

void TouchElementAction::OnEnabled() {
  Gestures::touch_started.Add(this, &TouchElementAction::TouchStart);
  Gestures::touch_held.Add(this, &TouchElementAction::TouchHeld);
  Gestures::touch_ended.Add(this, &TouchElementAction::TouchEnd);
}

void TouchElementAction::OnDisabled() {
  for (Event<const Gesture&>* signal : {&Gestures::touch_started, &Gestures::touch_held, &Gestures::touch_ended}) {
    signal->Remove(this);
  }
  // Without this, a finger that was down at disabling would still own the thing once it is enabled
  // again, and new starts would be refused.
  _finger.reset();
}

Vec3 TouchElementAction::WorldOf(Vec3 screen) { return WithZ(Camera::Main()->ScreenToWorld(Vec2(screen))); }

void TouchElementAction::TouchStart(const Gesture& gesture) {
  if (_finger || !Counts(gesture)) return;
  _finger = gesture.finger;
  _pointer = gesture.position;
  _swiped = gesture.swiped;
  OnTouchStart();
}

void TouchElementAction::TouchHeld(const Gesture& gesture) {
  // An empty _finger equals no finger number, so a hold without a counted start is ignored. A
  // second finger pauses the drag but leaves _finger set.
  if (_finger != gesture.finger || !Counts(gesture)) return;
  _pointer = gesture.position;
  _swiped = gesture.swiped;
  OnTouchDown();
}

// The lift of the finger that it follows ends the touch even while a second finger is down: else a thing left in
// the middle of a drag would never hear of its end.
void TouchElementAction::TouchEnd(const Gesture& gesture) {
  if (_finger == gesture.finger) {
    _finger.reset();
    _pointer = gesture.position;
    _swiped = gesture.swiped;
    OnTouchUp();
  } else if (!gesture.picked && !gesture.over_ui) {
    _pointer = gesture.position;
    OnTouchOther();
  }
}

void TouchElementAction::OnTouchStart() {
  mouesPosition = Pointer();
  const Vec3 finger = WorldOf(mouesPosition), at = GetNode()->Position();
  // With the finger at world x 5 and the thing at 3, the offset is 2; a finger moved to 7 then
  // puts the thing at 5, so it does not jump when touched.
  initialPos = {finger.x - at.x, finger.y - at.y, 0};
}

void TouchElementAction::OnTouchDown() { GetNode()->SetPosition(Position()); }

void TouchElementAction::OnTouchUp() { initialPos = WorldOf(mouesPosition) - GetNode()->Position(); }

Vec3 TouchElementAction::Position() {
  mouesPosition = Pointer();
  const Vec3 finger = WorldOf(mouesPosition);
  return {finger.x - initialPos.x, finger.y - initialPos.y, 0};
}

}  // namespace Game::MusicVideo::Actions
