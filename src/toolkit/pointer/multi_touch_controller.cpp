/*
 * Scales and turns one target node by two-finger gestures, within limits given along with it.
 * OnCreated subscribes to the shared gesture events, and SetTarget only stores node and limits, so
 * a target outside them is corrected by the next gesture it answers.
 */
#include "toolkit/pointer/multi_touch_controller.h"

namespace Additions::Utils {

REGISTER(MultiTouchController);

void MultiTouchController::OnCreated() {
  Gestures::pinched_in.Add(this, &MultiTouchController::Pinch);
  Gestures::pinched_out.Add(this, &MultiTouchController::Pinch);
  Gestures::twisted.Add(this, &MultiTouchController::Twist);
}

void MultiTouchController::SetTarget(Ref<Node> target, float minScale, float maxScale, float minAngle, float maxAngle) {
  _target = target;
  std::tie(_minScale, _maxScale, _minAngle, _maxAngle) = std::tuple(minScale, maxScale, minAngle, maxAngle);
}

void MultiTouchController::Pinch(const Gesture& gesture) {
  if (!Answers(gesture)) return;
  const Vec2 scale = Vec2(_target->LocalScale()) + Clock::Delta() * gesture.spread * speed;
  // Each axis is limited by itself, and z is set to 1.
  _target->SetLocalScale(Vec3(glm::clamp(scale, _minScale, _maxScale), 1));
}

void MultiTouchController::Twist(const Gesture& gesture) {
  if (!Answers(gesture)) return;
  float turn = gesture.twist;
  // Both limits at zero mean that it turns freely.
  if (_minAngle != 0 || _maxAngle != 0) {
    // Angles read back from 0 to 360; counted from the middle of the range, a negative limit works too.
    const float middle = (_minAngle + _maxAngle) / 2, now = middle + TurnBetween(middle, _target->LocalAngle());
    // With limits -30 and 30 and an angle read as 350, now is -10; a twist of -25 is cut to a turn
    // of -20.
    turn = Clamp(now + turn, _minAngle, _maxAngle) - now;
  }
  _target->TurnBy({0, 0, turn});
}

}  // namespace Additions::Utils
