/*
 * Follows one finger at a time and turns its distance from the base's centre into a tilt and a
 * knob position.
 */
#include "engine/ui/joystick.h"

namespace engine {

REGISTER(Joystick);

void Joystick::OnFingerDown(const FingerEvent& event) {
  if (IsHeld()) return;
  _finger = event.finger;
  if (floating) base->GetNode()->SetPosition(base->ScreenToWorld(event.position));
  OnDrag(event);
}

void Joystick::OnFingerUp(const FingerEvent& event) {
  if (_finger == event.finger) Release();
}

void Joystick::OnDrag(const FingerEvent& event) {
  if (_finger != event.finger) return;
  const float radius = base->Area().Width() / 2;
  // Approach limits the length to 1: with radius 100, a finger 150 away gives a tilt of 1 and the
  // knob at 100.
  const Vec2 pull = Approach(Vec2(), (base->ScreenToLocal(event.position) - base->Area().Center()) / radius, 1);
  _tilt = glm::length(pull) < dead_zone ? Vec2() : pull;
  knob->SetAt(pull * radius);
}

void Joystick::Release() {
  _finger.reset();
  _tilt = {};
  if (knob) knob->SetAt({});
}

}  // namespace engine
