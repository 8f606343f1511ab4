/*
 * Decides whether a place can take an item, and what has to leave when it does. SetActivity first
 * lets MakeRoomFor refuse the item or clear the way, and only then has item and place act on each
 * other. The items are not kept in a list: each search reads them anew from the children of the
 * current positions.
 */
#include "hub/items/activity_taker.h"

#include "hub/location/cabinets.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {

REGISTER(ActivityTaker);

void ActivityTaker::OnCreated() {
  if (cabinetType == CabinetType::NONE) cabinetType = Room::Around(GetNode());
  if (activityPosition) currentActivityPositions.push_back(activityPosition);
}

bool ActivityTaker::IsCanBeStanded(Ref<Node> target) {
  const auto item = target->Get<Activity>();
  return item && !IsOccupiedAgainst(item->activityType) && IsListed(activitiesTypes, item->activityType);
}

void ActivityTaker::SetActivity(Ref<Activity> target) {
  if (!MakeRoomFor(target->activityType)) return;
  Accept(target);
  const auto doll = target->Get<PersonageController>();
  // For a doll who has not started an activity, the place is freed again at once. This is
  // BreakAction and not BreakOff, so she herself is not told to break off.
  if (doll && !doll->isStartActivity) BreakAction(target);
}

// A kind in activitiesReplacableForOnlyThatType pushes out one item of its own kind, even if it is
// listed as not replacable too. A kind that is only not replacable marks the place as occupied and
// pushes nothing out. Any other kind clears the place, except for items that yield only to their
// own kind.
bool ActivityTaker::MakeRoomFor(ActivityType kind) {
  if (IsOccupiedAgainst(kind)) return false;
  const bool replaces_own_kind = IsListed(activitiesReplacableForOnlyThatType, kind);
  const bool occupies = !replaces_own_kind && IsListed(activitiesNotReplacable, kind);
  if (occupies) isOccuped = true;
  itemStand(kind);
  SetActivityPosition(kind);
  if (replaces_own_kind) {
    if (const Ref<Activity> old = TryToFindActivity(kind)) BreakOff(old);
  } else if (!occupies) {
    ResetAllActivitiesWithoutTyped();
  }
  return true;
}

void ActivityTaker::Accept(Ref<Activity> target) {
  target->Action(this);
  Action(target);
}

void ActivityTaker::BreakAction(Ref<Activity> target) {
  if (target && IsListed(activitiesNotReplacable, target->activityType)) isOccuped = false;
}

void ActivityTaker::BreakOff(Ref<Activity> item) {
  // Set before either side is told, so that both calls can already read which item is leaving.
  oldActivity = item;
  BreakAction(item);
  item->BreakAction(this);
}

void ActivityTaker::ResetActivity(Ref<Activity> target) {
  if (const Ref<Activity> old = TryToFindActivity(target->activityType)) BreakOff(old);
}

void ActivityTaker::ResetAllActivitiesWithoutTyped(const ActivityKinds& spared) {
  // Activities returns a list of its own, so an item may leave its position while the loop runs.
  for (const Ref<Activity>& item : Activities()) {
    const ActivityType kind = item->activityType;
    if (!IsListed(activitiesReplacableForOnlyThatType, kind) && !IsListed(spared, kind)) BreakOff(item);
  }
}

void ActivityTaker::ResetAllActivities() {
  for (const Ref<Activity>& item : Activities()) BreakOff(item);
}

std::vector<Ref<Activity>> ActivityTaker::Activities() const {
  std::vector<Ref<Activity>> items;
  for (const Ref<Node>& position : currentActivityPositions) {
    // Only direct children of a position count; an item deeper down, such as one held by another
    // item, is not found.
    for (const Ref<Node>& child : position->Children()) {
      if (const auto item = child->Get<Activity>()) items.push_back(item);
    }
  }
  return items;
}

std::vector<Ref<Activity>> ActivityTaker::TryToFindActivities(ActivityType kind) const {
  std::vector<Ref<Activity>> items = Activities();
  std::erase_if(items, [kind](const Ref<Activity>& item) { return item->activityType != kind; });
  return items;
}

Ref<Activity> ActivityTaker::TryToFindActivity(ActivityType kind) const {
  const std::vector<Ref<Activity>> items = TryToFindActivities(kind);
  return items.empty() ? nullptr : items.front();
}

Ref<Activity> ActivityTaker::TryToFindActivity() const {
  const std::vector<Ref<Activity>> items = Activities();
  return items.empty() ? nullptr : items.front();
}

}  // namespace Location
