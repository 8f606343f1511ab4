// A place: anything in a club that receives a dropped item or doll. What stands on it are the children of its
// positions; what a doll does there is the state that its kind selects.
#pragma once

#include "hub/items/activity.h"
#include "model/taker_type.h"

namespace Location {

using ActivityKinds = std::vector<ActivityType>;

class ActivityTaker : public Subscriber, public IDropHitPriority {
 public:
  AUTHORED(ActivityTaker, Subscriber, indexDrop, takerType, cabinetType, wishType, activitiesTypes,
           activitiesNotReplacable, activitiesReplacableForOnlyThatType, activityPosition, nearPosition, id,
           toRightRotation, forAvatarUsed, forMasterUsed);

  int HitIndexDrop() const override { return indexDrop; }
  bool IsCanBeStanded(Ref<Node> target) override;
  // The place's own veto, asked once it has been chosen for a drop.
  virtual bool IsCanUsed(Ref<Node>) { return true; }

  // Takes the item by the placement rules.
  virtual void SetActivity(Ref<Activity> target);
  // Chooses `activityPosition` for an item of that kind.
  virtual void SetActivityPosition(ActivityType) {}
  // The place's own reactions to an item that came and one that goes.
  virtual void Action(Ref<Activity>) {}
  virtual void BreakAction(Ref<Activity> target);
  virtual void BreakActionForAllActivities() { isOccuped = false; }

  // The place lets the item go, and the item leaves.
  void BreakOff(Ref<Activity> item);
  // These break off: the first of the target's kind; all but `spared` and those that only their own kind replaces; all.
  virtual void ResetActivity(Ref<Activity> target);
  virtual void ResetAllActivitiesWithoutTyped(const ActivityKinds& spared = {});
  virtual void ResetAllActivities();

  std::vector<Ref<Activity>> Activities() const;
  std::vector<Ref<Activity>> TryToFindActivities(ActivityType kind) const;
  Ref<Activity> TryToFindActivity(ActivityType kind) const;
  Ref<Activity> TryToFindActivity() const;
  bool IsHasActivities() const { return !Activities().empty(); }

  Ref<Node> InActivityPosition() const { return activityPosition; }
  Ref<Node> NearActivityPosition() const { return nearPosition; }
  bool IsToRightRoation() const { return toRightRotation; }
  bool IsForAvatarUsed() const { return forAvatarUsed; }
  bool IsForMasterUsed() const { return forMasterUsed; }

  static inline Event<ActivityType> itemStand;

  int indexDrop = 0;
  TakerType takerType = TakerType::NONE;
  CabinetType cabinetType = CabinetType::NONE;  // left out, it is that of the Room it stands in
  WishType wishType = WishType::NONE;
  ActivityKinds activitiesTypes;                      // what it accepts; a doll is PERSONAGE
  ActivityKinds activitiesNotReplacable;              // one of these occupies it against the others
  ActivityKinds activitiesReplacableForOnlyThatType;  // these make way only for their own kind
  Ref<Node> activityPosition;
  Ref<Node> nearPosition;  // where a doll steps off
  int id = 0;
  bool toRightRotation = false;  // a doll on it faces right
  bool forAvatarUsed = false;    // dolls wish for it, and use it by themselves
  bool forMasterUsed = false;

  bool isOccuped = false;
  Ref<Activity> oldActivity;  // the last to be broken off

 protected:
  void OnCreated() override;

  // Clears the way for an item of that kind; false when the place is occupied.
  bool MakeRoomFor(ActivityType kind);
  // Takes the item with no rules, for places that have their own.
  void Accept(Ref<Activity> target);

  std::vector<Ref<Node>> currentActivityPositions;

 private:
  bool IsOccupiedAgainst(ActivityType kind) const { return isOccuped && IsListed(activitiesNotReplacable, kind); }
};

}  // namespace Location
