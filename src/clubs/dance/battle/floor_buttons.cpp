/*
 * Brings taps and dropped dolls to one press path: both end in OnClick, which lights the glow,
 * raises onClick with the button's id and starts the rest timer. Trigger contacts keep dollsIn
 * current, and the drag-end listener reads it to decide whether a doll was let go here.
 */
#include "clubs/dance/battle/floor_buttons.h"

#include "engine/physics/collider.h"
#include "hub/items/movable_activity.h"
#include "hub/location/touch_checker.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(LigthClick);
REGISTER(FloorButtonController);
REGISTER(DanceButtleButtonActivity);

namespace {

constexpr float kRestSeconds = 0.2f;

bool IsDoll(const Ref<Collider>& collider) { return collider->GetNode()->HasTag("Player"); }

}  // namespace

void LigthClick::OnCreated() { _ligth = Get<Sprite>(); }

void LigthClick::Activate(bool on) {
  IsOn = on;
  _ligth->SetEnabled(on);
}

void FloorButtonController::OnEnabled() {
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) {
    if (IsDroppedHere(*item)) OnClick();
  });
}

void FloorButtonController::OnTriggerEnter(Ref<Collider> other) {
  // Stores the parent of the tagged node, because IsDroppedHere looks for the dragged item's own
  // node in this list.
  if (IsDoll(other) && !IsListed(dollsIn, other->GetNode()->Parent())) dollsIn.push_back(other->GetNode()->Parent());
}

void FloorButtonController::OnTriggerExit(Ref<Collider> other) {
  if (IsDoll(other)) std::erase(dollsIn, other->GetNode()->Parent());
}

bool FloorButtonController::IsDroppedHere(const Activity& item) const {
  if (item.activityType != ActivityType::PERSONAGE) return false;
  return IsListed(dollsIn, item.GetNode()) || Get<Collider>()->Contains(TouchChecker::Pointer());
}

void FloorButtonController::OnClick() {
  // The exchange sets the flag and returns its old value, so a press during the 0.2 second rest
  // ends here, before light, event and sound.
  if (std::exchange(activated, true)) return;
  Activate(true);
  onClick(id);
  delayDeactivateRoutine = Tween::After(this, kRestSeconds, [this] { Deactivate(); });
  LocationSounds::PlayActivitySound(ActivityType::BUTTON_ONFLOOR, soundId);
}

void FloorButtonController::Deactivate() {
  if (!std::exchange(activated, false)) return;
  Activate(false);
}

void DanceButtleButtonActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  isActive = false;
  floorButtonController->OnClick();
}

}  // namespace Location::DanceClub
