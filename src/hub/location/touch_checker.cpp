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

// Within this, in world units, what the finger landed on has not moved.
constexpr float kStill = 1e-3f;

// A tie goes to the first hit.
Ref<Node> BestToTouch(const std::vector<Ref<Node>>& hits) {
  Ref<Node> found;
  int best = INT_MIN;
  for (const Ref<Node>& hit : hits) {
    const auto draggable = hit->Get<IDragHitPriority>();
    const auto tappable = hit->Get<ITapHitPriority>();
    const int priority =
        std::max(draggable ? draggable->HitIndexDrag() : INT_MIN, tappable ? tappable->HitIndexTap() : INT_MIN);
    if (priority <= best) continue;
    best = priority;
    found = hit;
  }
  return found;
}

// A tie goes to the last hit.
Ref<Node> BestToTap(const std::vector<Ref<Node>>& hits) {
  Ref<Node> found;
  int best = INT_MIN;
  for (const Ref<Node>& hit : hits) {
    const auto tappable = hit->Get<ITapHitPriority>();
    if (!tappable || tappable->HitIndexTap() < best) continue;
    best = tappable->HitIndexTap();
    found = hit;
  }
  return found;
}

// A doll hides from the finger what stands behind her: pressed on her, she is the one touched, though a knob or a toy
// behind her has the higher priority. What she holds is hers and stays among the hits. `hits` are front first.
void HideBehindADoll(std::vector<Ref<Node>>& hits) {
  const auto doll =
      std::ranges::find_if(hits, [](const Ref<Node>& hit) { return static_cast<bool>(hit->Get<PersonageActivity>()); });
  if (doll == hits.end()) return;
  const Ref<Node> her = *doll;
  hits.erase(std::remove_if(std::next(doll), hits.end(), [&](const Ref<Node>& hit) { return !hit->IsWithin(her); }),
             hits.end());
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
  // Of two alike under the finger, the one in front is touched: a doll standing before another is the one she sees.
  std::vector<Ref<Node>> hits = GetHits();
  Picking::FrontFirst(hits, *Camera::Main());
  HideBehindADoll(hits);
  touchedObject = BestToTouch(hits);
  _landedOn = touchedObject;
  _landedUnder = touchedObject ? touchedObject->Parent() : nullptr;
  _landedAt = touchedObject ? touchedObject->Position() : Vec3();
  startDrag();
  if (!_landedOn) startTap();
}

bool TouchChecker::StayedPut(const Ref<Node>& thing) const {
  return thing->Get<IDragHitPriority>() && !thing->Get<ITapHitPriority>() && thing->Parent() == _landedUnder &&
         glm::distance(thing->Position(), _landedAt) < kStill;
}

void TouchChecker::OnTouchHeld(const Gesture& gesture) {
  if (_dragStart && gesture.finger_count <= 1 && _isActive) drag();
}

void TouchChecker::OnTouchUp(const Gesture& gesture) {
  const bool tapped = std::exchange(_dragStart, false) && !gesture.swiped && !_landedOnUi;
  const Ref<Node> landedOn = std::exchange(_landedOn, nullptr);
  const std::vector<Ref<Node>> hits = GetHits();
  if (!touchedObject) {
    // A finger that found nothing where it landed and then moved was panning the view: whatever it is lifted over
    // was not tapped, or a long pan could buy a ball or open a door on its way.
    if (!gesture.swiped && !_landedOnUi) touchedObject = BestToTap(hits);
  } else if (std::ranges::find(hits, touchedObject) == hits.end()) {
    touchedObject = nullptr;
  }
  // Places are offered as they are drawn, the one in front first: of two dolls alike, the one she sees is given it.
  std::vector<Ref<Node>> inFront = hits;
  Picking::FrontFirst(inFront, *Camera::Main());
  for (const Ref<Node>& hit : inFront) {
    if (hit->Get<IDropHitPriority>()) _targetToDropList.push_back(hit);
  }
  endTap();
  if (tapped && !landedOn && !touchedObject) {
    tapUnanswered(inFront);
  } else if (tapped && landedOn && touchedObject == landedOn && StayedPut(landedOn)) {
    tapUnanswered({landedOn});
  }
  _targetToDropList.clear();
  touchedObject = nullptr;
}

}  // namespace Location
