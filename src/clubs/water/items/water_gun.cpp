/*
 * Turns a drag into the gun's aim, and runs the water from Action to BreakAction.
 */
#include "clubs/water/items/water_gun.h"

namespace Location::WaterClub {

REGISTER(WaterGunController);
REGISTER(WaterGunActivity);
REGISTER(WaterGunTaker);

void WaterGunController::OnDrag() {
  if (!canMove) return;
  const float angle = Clamp(TurnBetween(0, AngleToFinger() + angleOffset), minAngle, maxAngle);
  GetNode()->SetAngle(angle);
  water->lifetime = Lerp(minLifeTime, maxLifeTime, angle / maxAngle);
  water->speed = Lerp(maxXVelosity, minXVelosity, angle / maxAngle);
}

void WaterGunController::EnableGun(bool enable) {
  canMove = enable;
  enable ? water->Play() : water->Stop();
}

// The base is not called, so the gun is turned and not carried off.
void WaterGunActivity::OnDragStart() {
  if (!IsTouched()) return;
  isThisObject = true;
  PostEventStartDrag();
  Get<WaterGunController>()->OnDragStart();
}

void WaterGunActivity::OnDrag() {
  if (isThisObject) Get<WaterGunController>()->OnDrag();
}

void WaterGunActivity::OnDragEnd() {
  if (std::exchange(isThisObject, false)) PostEventEndDrag();
}

void WaterGunTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  controller->EnableGun(false);
}

}  // namespace Location::WaterClub
