// An item: anything in a club that the player can touch and that is not a place. Its kind keys the sounds, the
// animations, the states of a doll who is handed it, and the lists of what each place accepts.
#pragma once

#include "hub/location/touch_checker.h"
#include "model/activity_type.h"
#include "model/location_type.h"
#include "model/wish_type.h"

namespace engine {
class Collider;
}

namespace Location {

class ActivityTaker;

template <class Items, class T>
bool IsListed(const Items& items, const T& value) {
  return std::ranges::find(items, value) != std::ranges::end(items);
}

// Each reaches the node and everything below it.
void EnableAllColliders(Ref<Node> node, bool on);
void ShowImages(Ref<Node> node, bool show);
void ChangeObjectLayer(Ref<Node> node, Layer layer);

class Activity : public Subscriber {
 public:
  AUTHORED(Activity, Subscriber, activityType, cabinetType, wishType, id, forAvatarUsed, forMasterUsed);

  // A movable item takes and leaves a place with these; a stationary one is switched on and off, with no place.
  virtual void Action(Ref<ActivityTaker> taker) = 0;
  virtual void BreakAction(Ref<ActivityTaker> taker) = 0;

  void EnableCollider(bool on);
  bool IsColliderEnabled() const;
  bool IsTouched() const { return TouchChecker::touchedObject == GetNode(); }
  bool IsForAvatarUsed() const { return forAvatarUsed; }
  bool IsForMasterUsed() const { return forMasterUsed; }

  ActivityType activityType = ActivityType::NONE;
  CabinetType cabinetType = CabinetType::NONE;  // left out, it is that of the Room it stands in
  WishType wishType = WishType::NONE;
  int id = 0;                  // which variant of its prop a doll shows
  bool forAvatarUsed = false;  // dolls may wish for it
  bool forMasterUsed = false;
  bool isThisObject = false;  // it is being dragged

 protected:
  void OnCreated() override;
};

// An item that stays where it is. Taps switch it on and off in turn.
class StationaryActivity : public Activity, public ITapHitPriority {
 public:
  AUTHORED(StationaryActivity, Activity, indexTap, isActive);

  void Action(Ref<ActivityTaker>) override { isActive = true; }
  void BreakAction(Ref<ActivityTaker>) override { isActive = false; }
  int HitIndexTap() const override { return indexTap; }
  virtual bool IsCanUsed() { return true; }

  static inline Event<Ref<Activity>> tapOn;

  int indexTap = 0;
  bool isActive = false;

 protected:
  void OnEnabled() override { Listen(TouchChecker::endTap, &StationaryActivity::OnTouchUp); }
  virtual void OnTouchUp();
};

}  // namespace Location
