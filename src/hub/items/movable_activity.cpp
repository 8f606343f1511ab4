/*
 * Moves an item between its home, the finger and the places. The static container hands touches to
 * the enabled items; OnDragStart marks the touched one with isThisObject, and OnDrag and OnDragEnd
 * act on that mark. On release FindDropPlace looks for a place to pass the item to, and without
 * one BackOnStart sends it home. Action and BreakAction begin and end a stay, keeping
 * currentTaker, parent and rotation in step. Initialize has to run before any trip home, as it
 * records the position and parent that the way back uses.
 */
#include "hub/items/movable_activity.h"

#include "engine/physics/collider.h"
#include "hub/items/activity_taker.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(MovableActivity);

void MovableActivity::CheckAuthoring() {
  if (!Get<SortGroup>() || !Get<Collider>()) throw std::runtime_error("an item needs a SortGroup and a collider");
}

void MovableActivity::OnCreated() {
  Activity::OnCreated();
  sortingGroup = Get<SortGroup>();
  if (sortingGroup) backLayer = sortingGroup->sorting_layer;
  startDragIndex = indexDarg;
}

void MovableActivity::OnEnabled() { MovableActivityListenerContainer::AddListener(this); }

void MovableActivity::OnDisabled() {
  Activity::OnDisabled();
  MovableActivityListenerContainer::RemoveListener(this);
}

// Position and angles are taken in world space, so the way home does not depend on the parent of
// the moment. Calling this again while the item stands on a place would make that spot its home.
void MovableActivity::Initialize() {
  if (!sortingGroup) return Log::Error("{}", GetNode()->Name());
  startOrder = sortingGroup->order;
  startPosition = GetNode()->Position();
  startParent = GetNode()->Parent();
  startRotation = GetNode()->Angles();
  startDragIndex = indexDarg;
}

void MovableActivity::Action(Ref<ActivityTaker> taker) {
  currentTaker = taker;
  // A place without an activityPosition is still remembered as currentTaker, but the item is
  // neither moved nor reparented.
  if (!taker->InActivityPosition()) return;
  GetNode()->SetParent(taker->InActivityPosition());
  GetNode()->SetLocalPosition(Vec3());
  ResetRotation();
}

void MovableActivity::StayWhereDropped(Ref<ActivityTaker> taker) {
  currentTaker = taker;
  GetNode()->SetParent(taker->InActivityPosition());
  ResetRotation();
}

// Ignores its argument, so null will do. It leaves isStandedOnTaker and the sorting order alone;
// callers and subclasses reset those.
void MovableActivity::BreakAction(Ref<ActivityTaker>) {
  currentTaker = nullptr;
  MoveOnPosition(startPosition);
  GetNode()->SetParent(startParent);
  BackHitPriority();
  ResetRotation();
  BackLayer();
}

void MovableActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  isThisObject = true;
  PostEventStartDrag();
  // Breaking off can run BreakAction, which starts a glide home, sets the home parent and restores
  // the layer. The steps below override all of that, so they must follow; with KillAll any
  // earlier, the item would glide away from the finger.
  TryToBreakTaker();
  GetNode()->SetParent(nullptr);
  ResetRotation();
  UpLayerForDrag();
  Tween::KillAll(GetNode());
  PlayStartDragSound();
}

void MovableActivity::OnDrag() {
  if (isThisObject && IsCanMove) ClampPosition();
}

void MovableActivity::OnDragEnd() {
  if (!isThisObject || !IsCanMove) return;
  PostEventEndDrag();
  isThisObject = false;
  // The layer goes back before the drop, because the place's Action may choose another one, as a
  // doll's hand does for toys.
  BackLayer();
  TryToSetTaker();
  PlayEndDragSound();
}

void MovableActivity::ClampPosition() {
  // The shift puts posCenter under the finger, and the limits then apply to the pivot. With
  // posCenter at a height of 0.5 and the pointer at (3, 2), the pivot goes to (3, 1.5), or to (3,
  // 1) if limits.max.y is 1.
  GetNode()->SetPosition(ClampInto(TouchChecker::Pointer() - Vec2(0, CenterHeight()), limits));
}

Ref<ActivityTaker> MovableActivity::FindDropPlace() {
  const Ref<Node> target = TouchChecker::GetObjectToDrop(GetNode());
  const Ref<ActivityTaker> place = target ? target->Get<ActivityTaker>() : nullptr;
  return place && place->IsCanUsed(GetNode()) ? place : nullptr;
}

void MovableActivity::TryToSetTaker() {
  const Ref<ActivityTaker> place = FindDropPlace();
  if (!place) return BackOnStart();
  // Set before SetActivity, since an item's Action may end the stay at once and clear the flag;
  // setting it afterwards would undo that.
  isStandedOnTaker = true;
  place->SetActivity(this);
}

void MovableActivity::TryToBreakTaker() {
  // Shelves and bins leave an item standing with no place of its own.
  if (isStandedOnTaker && currentTaker) currentTaker->BreakOff(this);
  isStandedOnTaker = false;
}

void MovableActivity::TryToBreakActivity() {
  const auto place = Get<ActivityTaker>();
  if (const Ref<Activity> item = place ? place->TryToFindActivity() : nullptr) place->BreakOff(item);
}

void MovableActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  MoveOnPosition(startPosition);
  // An item with a home place is also handed back to it, and the flag lets the next drag break it
  // off from there.
  if (!startTaker) return;
  startTaker->SetActivity(this);
  Action(startTaker);
  isStandedOnTaker = true;
}

Tween MovableActivity::MoveOnPosition(Vec3 worldPosition) {
  // Speed is constant: 10 units take 0.2 seconds. The arrival event does not tell whether the
  // target was home.
  const float seconds = glm::distance(GetNode()->Position(), worldPosition) * kSecondsPerUnit;
  return Tween::Move(GetNode(), worldPosition, seconds).Then(this, [this] { onStartPosition(); });
}

Tween MovableActivity::MoveOnLocalPosition(Vec3 localPosition) {
  const float seconds = glm::distance(GetNode()->LocalPosition(), localPosition) * kSecondsPerUnit;
  return Tween::MoveLocal(GetNode(), localPosition, seconds).Then(this, [this] { onStartPosition(); });
}

void MovableActivity::CenteredPosition() {
  if (!posCenter) return;
  const Vec3 at = GetNode()->LocalPosition();
  // The offset is scaled because posCenter's height is in the item's own space: height 0.5 at
  // scale 2 lowers the item by 1. A second call would lower it again, so the local position has to
  // be set afresh before each call.
  GetNode()->SetLocalPosition(Vec3(at.x, at.y - CenterHeight() * GetNode()->LocalScale().y, 0));
}

void MovableActivity::InitilizeLimitPositions(Ref<ILocationPositionsLimitter> limitter) {
  if (limitter) limits = limitter->DragArea();
}

void MovableActivity::PostEventStartDrag() {
  startDrag(this);
  onStartDrag();
}

void MovableActivity::ChangeLayer(SortingLayer layer) {
  if (sortingGroup) sortingGroup->sorting_layer = layer;
}

void MovableActivity::ShowAndEnable(bool on) {
  ShowImages(GetNode(), on);
  EnableCollider(on);
}

void MovableActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_ITEM); }

void MovableActivity::PlayEndDragSound() { LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_ITEM); }

void MovableActivityListenerContainer::AddListener(Ref<MovableActivity> item) {
  // The first item to be enabled makes the subscriptions, and the flag keeps later ones from
  // doubling them.
  if (!std::exchange(_isInitialized, true)) Subscribe();
  _items.push_back(item);
}

void MovableActivityListenerContainer::Subscribe() {
  const Owner run = Owner::RunLong();
  TouchChecker::startDrag.Add(run, [] { Tell(&MovableActivity::OnDragStart); });
  TouchChecker::drag.Add(run, [] { Tell(&MovableActivity::OnDrag); });
  TouchChecker::endTap.Add(run, [] { Tell(&MovableActivity::OnDragEnd); });

  const auto pass_on = [run](Event<float>& changed, Vec2 Rect::* corner, int axis) {
    // Corner and axis are captured by value, as the event comes long after pass_on has returned. A
    // yActivityMin of -3, for instance, becomes limits.min.y of the items enabled at that moment.
    changed.Add(run, [corner, axis](float limit) {
      for (const auto& item : _items) (item->limits.*corner)[axis] = limit;
    });
  };
  pass_on(LocationController::xActivityMaxChanged, &Rect::max, 0);
  pass_on(LocationController::xActivityMinChanged, &Rect::min, 0);
  pass_on(LocationController::yActivityMaxChanged, &Rect::max, 1);
  pass_on(LocationController::yActivityMinChanged, &Rect::min, 1);
}

void MovableActivityListenerContainer::Tell(void (MovableActivity::*handler)()) {
  // A handler may put items away, its own among them.
  for (const auto& item : std::vector(_items)) {
    // The copied list can still hold an item that an earlier handler has destroyed, hence the
    // check right before the call.
    if (item && item->IsLive()) Guarded(item, "a touch", [&] { (*item.*handler)(); });
  }
}

}  // namespace Location
