/*
 * Switches running water and its sound as dolls come and go. A taker passes a doll's arrival or
 * departure to its ShowerActivity, which asks the controller on its own node whether the water
 * already runs and then switches the particles and the sound loop together. The controller's
 * isPlaying flag is the one shared state, and a tap changes it too.
 */
#include "clubs/water/pools/running_water.h"

#include "engine/animation/tween/tween.h"
#include "hub/location/location_controller.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

constexpr float kOpenTap = -90, kTapSeconds = 0.2f;

bool IsDoll(const Ref<Activity>& item) { return item && item->activityType == ActivityType::PERSONAGE; }

}  // namespace

REGISTER(ShowerController);
REGISTER(WaterMushroomController);
REGISTER(ShowerActivity);
REGISTER(MushroomWaterActivity);
REGISTER(ShowerTaker);
REGISTER(WaterPoolTaker);
REGISTER(AerobicPoolTaker);

void ShowerController::PlayWater() {
  water->Play();
  isPlaying = true;
}

void ShowerController::StopWater() {
  water->Stop();
  isPlaying = false;
}

void WaterMushroomController::PlayWater() {
  TurnTap(kOpenTap);
  ShowerController::PlayWater();
  // Raised last, when isPlaying is already true, so a listener that asks finds the water running.
  tapOn();
}

void WaterMushroomController::StopWater() {
  TurnTap(0);
  ShowerController::StopWater();
}

void WaterMushroomController::TurnTap(float degrees) {
  LocationSounds::PlayActivitySound(ActivityType::TAP);
  Tween::RotateLocal(tap, degrees, kTapSeconds);
}

void ShowerActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  // A second doll under running water, or water already turned on at the tap, must not start the
  // loop again.
  if (Get<ShowerController>()->IsPlaying()) return;
  Get<ShowerController>()->PlayWater();
  _sound.Start(SoundLocationData::GeActionSound(ActionsTypes::WATER_FALL, 0), distanceSoundVolumeController);
}

void ShowerActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  // The tap may have closed the water while she was here; then there is nothing left to stop.
  if (!Get<ShowerController>()->IsPlaying()) return;
  Get<ShowerController>()->StopWater();
  _sound.Stop();
}

void ShowerTaker::Action(Ref<Activity> target) {
  if (IsDoll(target)) activityComponent->Action(this);
}

void ShowerTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (IsDoll(target)) activityComponent->BreakAction(this);
}

void WaterPoolTaker::SetActivity(Ref<Activity> target) {
  Accept(target);
  const Vec2 middle = activityPosition->Position();
  const Ref<Node> node = target->GetNode();
  // The bounds are offsets from activityPosition: with its x at 10, MINx -2 and MAXx 2, a doll
  // dropped at 13 is moved to 12.
  node->SetPosition(WithZ(ClampInto(node->Position(), {middle + Vec2(MINx, MINy), middle + Vec2(MAXx, MAXy)})));
}

void WaterPoolTaker::Action(Ref<Activity> target) {
  LocationSounds::PlayTakerSound(TakerType::WATER_POOL);
  if (mushroomActivity && IsDoll(target)) mushroomActivity->Action(this);
}

void WaterPoolTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (mushroomActivity && IsDoll(target)) mushroomActivity->BreakAction(this);
}

}  // namespace Location::WaterClub
