/*
 * Replays queued device reports into a list of touches, one frame at a time. Advance drops last
 * frame's lifted fingers, sets the rest to resting, then takes reports until one has to wait; that
 * one stays at the front, so the order is kept.
 */
#include "engine/input/touch_screen.h"

namespace engine {

using enum Touch::Phase;

void TouchScreen::Advance() {
  ForgetLifted();
  for (Touch& touch : _touches) {
    touch.phase = Resting;
    touch.delta = {};
  }
  while (!_waiting.empty() && Take(_waiting.front())) _waiting.pop_front();
  if (const Touch* touch = PointerTouch()) _pointer = touch->position;
}

const Touch* TouchScreen::PointerTouch() const {
  const auto found = std::ranges::find_if(_touches, [&](const Touch& t) { return t.finger == _pointer_finger; });
  return found == _touches.end() ? nullptr : &*found;
}

bool TouchScreen::Take(const Report& report) {
  if (report.action == Action::CancelAll) return CancelAll();
  if (report.action == Action::Down) return Land(report.id, report.position);

  Touch* touch = Find(report.id);
  // Reports for unknown or lifted fingers count as taken; otherwise they would block the queue.
  if (!touch || touch->phase == Ended) return true;
  // Any real move or lift waits, so a landing is seen for a whole frame.
  if (touch->phase == Began) return report.action == Action::Move && report.position == touch->position;
  // Moves in one frame add up: x from 10 to 12 to 15 gives a delta of 5, while a return to 10
  // counts as resting.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  touch->phase = report.action == Action::Up ? Ended : touch->delta == Vec2() ? Resting : Moved;
  return true;
}

bool TouchScreen::Land(long id, Vec2 position) {
  // A finger that follows another closely must not be taken for a second one.
  if (AnyIn(Ended)) return false;
  // The later moves and lift of a finger ignored here find no touch and are dropped too.
  if (Find(id) || (!multi_touch && !_touches.empty())) return true;

  int finger = 0;
  while (std::ranges::count(_touches, finger, &Touch::finger) > 0) ++finger;
  _ids.resize(std::max<size_t>(_ids.size(), finger + 1));
  _ids[finger] = id;
  _touches.push_back({.finger = finger, .position = position});
  // When the pointer's finger lifts, others still down do not take over; the next to land does.
  if (!_pointer_finger) _pointer_finger = finger;
  return true;
}

bool TouchScreen::CancelAll() {
  // Fingers that have just landed keep their first frame, and the cancelling waits for the next.
  if (AnyIn(Began)) return false;
  for (Touch& touch : _touches) {
    if (touch.phase != Ended) touch.cancelled = true;
    touch.phase = Ended;
  }
  return true;
}

void TouchScreen::ForgetLifted() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Ended; });
  if (!PointerTouch()) _pointer_finger.reset();
}

Touch* TouchScreen::Find(long id) {
  const auto found = std::ranges::find_if(_touches, [&](const Touch& touch) { return _ids[touch.finger] == id; });
  return found == _touches.end() ? nullptr : &*found;
}

bool TouchScreen::AnyIn(Touch::Phase phase) const { return std::ranges::count(_touches, phase, &Touch::phase) > 0; }

}  // namespace engine
