#include "hub/location/touch_checker.h"

#include <climits>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "hub/location/personage/personage_activity.h"

namespace Location {
namespace {

constexpr int kNone = INT_MIN;

int TapPriority(const Ref<Node>& hit) {
  const auto tappable = hit->Get<ITapHitPriority>();
  return tappable ? tappable->HitIndexTap() : kNone;
}

int TouchPriority(const Ref<Node>& hit) {
  const auto draggable = hit->Get<IDragHitPriority>();
  return std::max(draggable ? draggable->HitIndexDrag() : kNone, TapPriority(hit));
}

// The hits come in the order in which they are drawn, the one in front first. The highest priority wins, the one in
// front of equals, but nothing is touched through a doll but what she holds: she stands before the ball rack, and
// the child who touches her means her. Only a priority raised over the room reaches past her.
Ref<Node> Touched(const std::vector<Ref<Node>>& hits, int (*priority_of)(const Ref<Node>&)) {
  Ref<Node> found, doll_in_front;
  int best = kNone;
  for (const Ref<Node>& hit : hits) {
    const int priority = priority_of(hit);
    const bool behind_her = doll_in_front && !hit->IsWithin(doll_in_front);
    if (priority == kNone || (behind_her && priority < TouchChecker::kOverTheRoom)) continue;
    if (priority > best) {
      best = priority;
      found = hit;
    }
    if (!doll_in_front && hit->Get<PersonageActivity>()) doll_in_front = hit;
  }
  return found;
}

}  // namespace

REGISTER(TouchChecker);

Ref<Node> TouchChecker::GetObjectToDrop(Ref<Node> current) {
  Ref<Node> found;
  int best = INT_MIN;
  for (const Ref<Node>& node : _targetToDropList) {
    const auto place = node->Get<IDropHitPriority>();
    if (place->HitIndexDrop() <= best || !place->IsCanBeStanded(current)) continue;
    best = place->HitIndexDrop();
    found = node;
  }
  return found;
}

Vec2 TouchChecker::Pointer() { return Camera::Main()->ScreenToWorld(Input::Pointer()); }

void TouchChecker::OnEnabled() {
  Listen(Gestures::touch_started, &TouchChecker::OnTouchStart);
  Listen(Gestures::touch_held, &TouchChecker::OnTouchHeld);
  Listen(Gestures::touch_ended, &TouchChecker::OnTouchUp);
  ListenToTwoFingers(Gestures::twisted, _isTwist, twist);
  ListenToTwoFingers(Gestures::pinched_in, _isPinch, pinchIn);
  ListenToTwoFingers(Gestures::pinched_out, _isPinch, pinchOut);
  ListenToEnd(Gestures::twist_ended, _isTwist, twistEnd);
  ListenToEnd(Gestures::pinch_ended, _isPinch, pinchEnd);
}

void TouchChecker::ListenToTwoFingers(Gestures::Signal& gestures, bool& under_way, Event<>& event) {
  Listen(gestures, [&under_way, &event](const Gesture& gesture) {
    if (gesture.finger_count < 2) return;
    under_way = true;
    event();
  });
}

void TouchChecker::ListenToEnd(Gestures::Signal& gestures, bool& under_way, Event<>& event) {
  Listen(gestures, [&under_way, &event] {
    if (std::exchange(under_way, false)) event();
  });
}

std::vector<Ref<Node>> TouchChecker::GetHits() const {
  std::vector<Ref<Node>> hits;
  for (const Ref<Collider>& collider : Physics::AtPoint(Pointer(), _layerMask)) hits.push_back(collider->GetNode());
  return hits;
}

void TouchChecker::OnTouchStart(const Gesture& gesture) {
  if (gesture.finger_count == 1) _landedOnUi = gesture.over_ui;
  if (gesture.over_ui || gesture.finger_count > 1 || !_isActive) return;
  _dragStart = true;
  std::vector<Ref<Node>> hits = GetHits();
  Picking::FrontFirst(hits, *Camera::Main());
  touchedObject = Touched(hits, TouchPriority);
  const bool found = static_cast<bool>(touchedObject);
  startDrag();
  if (!found) startTap();
}

void TouchChecker::OnTouchHeld(const Gesture& gesture) {
  if (_dragStart && gesture.finger_count <= 1 && _isActive) drag();
}

void TouchChecker::OnTouchUp(const Gesture& gesture) {
  _dragStart = false;
  std::vector<Ref<Node>> hits = GetHits();
  Picking::FrontFirst(hits, *Camera::Main());
  if (!touchedObject) {
    // A finger that found nothing where it landed and then moved was panning the view: whatever it is lifted over
    // was not tapped, or a long pan could buy a ball or open a door on its way.
    if (!gesture.swiped && !_landedOnUi) touchedObject = Touched(hits, TapPriority);
  } else if (std::ranges::find(hits, touchedObject) == hits.end()) {
    touchedObject = nullptr;
  }
  // Places are offered as they are drawn, the one in front first: of two dolls alike, the one she sees is given it.
  for (const Ref<Node>& hit : hits) {
    if (hit->Get<IDropHitPriority>()) _targetToDropList.push_back(hit);
  }
  travelled = gesture.swiped;
  endTap();
  _targetToDropList.clear();
  touchedObject = nullptr;
  travelled = false;
}

}  // namespace Location
