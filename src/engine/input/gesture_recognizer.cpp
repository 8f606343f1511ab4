/*
 * Turns touches into events in two layers: each touch drives its own touch and swipe state, then
 * the first two together drive a grip that pinches and twists. The wheel drives a second grip by
 * the same logic, its notches converted to pixels and degrees. What a gesture picked is settled at
 * its start, while whether it is over the interface is asked anew each time.
 */
#include "engine/input/gesture_recognizer.h"

#include "engine/input/picking.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kSwipeStartPixels = 10;
constexpr float kPinchStartPixels = 8;
constexpr float kTwistStartDegrees = 4;
constexpr float kPixelsPerNotch = 60;
constexpr float kDegreesPerNotch = 10;
constexpr float kWheelRestSeconds = 0.25f;

// The interface takes a finger that lands on it: nothing of the world is picked under it.
Ref<Node> PickedAt(Vec2 screen) { return Picking::OverUi(screen) ? nullptr : Picking::Colliders(screen).node; }

}  // namespace

void GestureRecognizer::Follow(std::span<const Touch> touches) {
  const int count = static_cast<int>(touches.size());
  // Single touches go first, since FollowTwo reads the start positions and picks that FollowOne
  // stores for fingers that have just landed.
  for (const Touch& touch : touches) FollowOne(touch, count);
  if (count >= 2) FollowTwo(touches[0], touches[1], count);
}

void GestureRecognizer::FollowOne(const Touch& touch, int finger_count) {
  Finger& finger = _fingers[touch.finger];
  if (touch.phase == Touch::Phase::Began) finger = {touch.position, PickedAt(touch.position)};
  const bool swipe_starts =
      !finger.swiping && glm::distance(touch.position, finger.start_position) >= kSwipeStartPixels;
  // Stays set once reached, so a finger that returns to where it landed is still swiping.
  finger.swiping = finger.swiping || swipe_starts;
  const Gesture gesture{.finger = touch.finger,
                        .finger_count = finger_count,
                        .position = touch.position,
                        .start_position = finger.start_position,
                        .delta = touch.delta,
                        .swiped = finger.swiping,
                        .over_ui = Picking::OverUi(touch.position),
                        .picked = finger.picked};

  if (swipe_starts) Gestures::swipe_started(gesture);
  if (finger.swiping && touch.delta != Vec2()) Gestures::swipe_moved(gesture);

  if (touch.phase == Touch::Phase::Began) {
    Gestures::touch_started(gesture);
  } else if (touch.phase != Touch::Phase::Ended) {
    Gestures::touch_held(gesture);
  } else {
    if (finger.swiping) Gestures::swipe_ended(gesture);
    Gestures::touch_ended(gesture);
  }
}

void GestureRecognizer::FollowTwo(const Touch& a, const Touch& b, int finger_count) {
  const Finger &first = _fingers[a.finger], &second = _fingers[b.finger];
  const Vec2 middle = (a.position + b.position) / 2.f;
  _finger_grip.gesture = {.finger = a.finger,
                          .finger_count = finger_count,
                          .position = middle,
                          .start_position = (first.start_position + second.start_position) / 2.f,
                          .delta = (a.delta + b.delta) / 2.f,
                          .over_ui = Picking::OverUi(middle),
                          .picked = first.picked};

  const Vec2 span = b.position - a.position;
  // Each finger was at its position minus its delta. With a at 0 and b at 100, moved by -4 and 6,
  // the span was 90 and the spread is 10.
  const Vec2 last_span = span - (b.delta - a.delta);
  if (b.phase != Touch::Phase::Began) {
    _finger_grip.Change(glm::length(span) - glm::length(last_span), TurnBetween(AngleOf(last_span), AngleOf(span)));
  }
  if (a.phase == Touch::Phase::Ended || b.phase == Touch::Phase::Ended) _finger_grip.Release();
}

void GestureRecognizer::FollowWheel(float pinch_notches, float twist_notches, Vec2 position, float seconds) {
  if (pinch_notches == 0 && twist_notches == 0) {
    // Time runs down only in still frames and a turn refills it, so turns less than a quarter of a
    // second apart make one gesture.
    _wheel_seconds_left -= seconds;
    if (_wheel_seconds_left <= 0) _wheel_grip.Release();
    return;
  }
  // No time left means that the last grip was released, so this turn starts a new one; later turns
  // keep its start position and pick.
  if (_wheel_seconds_left <= 0) {
    _wheel_grip.gesture = {.finger_count = 2, .start_position = position, .picked = PickedAt(position)};
  }
  _wheel_seconds_left = kWheelRestSeconds;
  _wheel_grip.gesture.position = position;
  _wheel_grip.gesture.over_ui = Picking::OverUi(position);
  // A full notch counts as 60 pixels or 10 degrees, past either starting threshold at once; a
  // tenth of a notch is 6 pixels and waits for more.
  _wheel_grip.Change(pinch_notches * kPixelsPerNotch, twist_notches * kDegreesPerNotch);
}

void GestureRecognizer::Grip::Change(float spread, float twist) {
  total_spread += spread;
  total_twist += twist;
  // The totals are signed, so wobble cancels out: 5 and -5 leave 0, while 5 and 4 reach 9 and
  // start the pinch, which then reports only the last 4.
  pinching |= std::abs(total_spread) >= kPinchStartPixels;
  twisting |= std::abs(total_twist) >= kTwistStartDegrees;

  gesture.spread = spread;
  gesture.pinch = std::abs(spread);
  gesture.twist = twist;
  if (pinching && spread != 0) (spread < 0 ? Gestures::pinched_in : Gestures::pinched_out)(gesture);
  if (twisting && twist != 0) Gestures::twisted(gesture);
}

void GestureRecognizer::Grip::Release() {
  // Only what began is ended, so releasing an idle grip raises nothing, as happens in each frame
  // while the wheel rests.
  if (pinching) Gestures::pinch_ended(gesture);
  if (twisting) Gestures::twist_ended(gesture);
  *this = {};
}

}  // namespace engine
