/*
 * Runs the smoke machine as a countdown of power. The switch starts the particles, the lamp
 * routine and a looping sound, and its BreakAction stops them. When the last lamp goes out, the
 * routine breaks the switch's action itself. The pieces share powerValue: the switch works only
 * above 0, and the battery's slot opens only at 0 and fills the lamps again.
 */
#include "clubs/dance/lights/smoke_machine.h"

#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(SmokeMashineController);
REGISTER(SmokeMachineActivity);
REGISTER(SmokeMachineIndicatorController);
REGISTER(SmokeMashineTaker);
REGISTER(BatteryActivity);

namespace {

constexpr float kBurnSeconds = 10;
constexpr int kFullPower = 3;

}  // namespace

void SmokeMashineController::On() {
  smoke->Play();
  fog->Play();
}

void SmokeMashineController::Off() {
  smoke->Stop();
  fog->Stop();
}

bool SmokeMachineActivity::IsCanUsed() { return indicatorController->PowerValue() > 0; }

void SmokeMachineActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  controller->On();
  indicatorController->FillDown(kBurnSeconds);
  // With no volume controller the machine runs without sound, since BreakAction stops the loop
  // only through that controller.
  if (!distanceSoundVolumeController) return;
  _sound = LocationSounds::PlayTakerSound(TakerType::SMOKE_MACHINE, 0, true);
  distanceSoundVolumeController->AddSound(_sound);
}

void SmokeMachineActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  controller->Off();
  indicatorController->StopFillDown();
  // This very loop, not whichever of the club's smoke machines started last.
  if (distanceSoundVolumeController && _sound) distanceSoundVolumeController->StopLoop(_sound);
}

void SmokeMachineIndicatorController::ResetIndicator() {
  // A countdown still running is stopped first, or it would go on emptying the lamps just filled.
  fill.Stop();
  powerValue = kFullPower;
  for (const Ref<Sprite>& lamp : {SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3})
    lamp->color = fullColor;
}

void SmokeMachineIndicatorController::FillDown(float time) { RestartRoutine(fill, FillDownIndicator(time)); }

// Goes on from the lamp it has reached, which takes its full time again.
Routine SmokeMachineIndicatorController::FillDownIndicator(float time) {
  // A full burn has four waits, two for the first lamp and one for each of the others. With 10
  // seconds a step is 2.5, so a burn taken up at power 2 lasts 5 seconds and at power 1 lasts 2.5.
  const float step = time / 4;
  switch (powerValue) {
    case 3:
      co_await Seconds(step);
      SpriteRendererItem1->color = middleColor;
      co_await Seconds(step);
      SpriteRendererItem1->color = emptyColor;
      powerValue = 2;
      // The next lamp dims as soon as this one is out, so a burn that starts at power 2 finds its
      // lamp already at half and needs one wait for it.
      SpriteRendererItem2->color = middleColor;
      [[fallthrough]];
    case 2:
      co_await Seconds(step);
      SpriteRendererItem2->color = emptyColor;
      powerValue = 1;
      SpriteRendererItem3->color = middleColor;
      [[fallthrough]];
    case 1:
      co_await Seconds(step);
      SpriteRendererItem3->color = emptyColor;
      powerValue = 0;
      if (activityComponent->isActive) activityComponent->BreakAction(nullptr);
      break;
    default:
      break;
  }
}

void SmokeMashineTaker::Action(Ref<Activity> target) {
  indicatorController->FillUp();
  BreakAction(target);
}

void BatteryActivity::Action(Ref<ActivityTaker> taker) {
  // In the slot the battery is not held: it drops its taker, goes home and skips the base Action.
  // A doll takes it through the base, and other takers are ignored.
  if (taker->takerType == TakerType::SMOKE_MACHINE) {
    isStandedOnTaker = false;
    currentTaker = nullptr;
    BackOnStart();
    LocationSounds::PlayActivitySound(activityType);
    return;
  }
  if (taker->takerType != TakerType::PERSONAGE) return;
  MovableActivity::Action(taker);
  CenteredPosition();
  isStandedOnTaker = true;
}

void BatteryActivity::BreakAction(Ref<ActivityTaker> taker) {
  isStandedOnTaker = false;
  MovableActivity::BreakAction(taker);
}

}  // namespace Location::DanceClub
