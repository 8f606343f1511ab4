#include "clubs/dance/battle/floor_buttons.h"

#include "engine/physics/collider.h"
#include "hub/items/movable_activity.h"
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
    if (targetDoll && item->GetNode() == targetDoll) OnClick();
  });
}

void FloorButtonController::OnTriggerEnter(Ref<Collider> other) {
  if (!IsDoll(other) || targetDoll) return;
  targetDoll = other->GetNode()->Parent();
  dollIn = true;
}

void FloorButtonController::OnTriggerExit(Ref<Collider> other) {
  if (!IsDoll(other) || other->GetNode()->Parent() != targetDoll) return;
  targetDoll = nullptr;
  dollIn = false;
}

void FloorButtonController::OnClick() {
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
