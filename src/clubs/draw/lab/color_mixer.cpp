/*
 * Mixes the colours of two boxes and pours the result into the bottle on the stand. The box takers
 * store colours in the controller, the stand taker stores the bottle, and the button reads both
 * when tapped. Bottle drags arrive as events and only switch the hint. The controller holds all
 * the shared state, so the takers and the button never call each other.
 */
#include "clubs/draw/lab/color_mixer.h"

#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(ColorMixerMachineController);
REGISTER(ColorMixerMachineActivity);
REGISTER(ColorBoxMixMachineTaker);
REGISTER(ColorMixMachineTaker);

void ColorMixerMachineController::OnCreated() {
  line->Deactivate();
  light->Deactivate();
  hint->Deactivate();
}

void ColorMixerMachineController::SetLeftBoxColor(Color color) {
  leftBoxColor = color;
  leftColorBoxSpriteRenderer->color = color;
}

void ColorMixerMachineController::SetRightBoxColor(Color color) {
  rightBoxColor = color;
  rightColorBoxSpriteRenderer->color = color;
}

void ColorMixerMachineController::SetBoxColor(ColorMixerBoxType box, Color color) {
  box == ColorMixerBoxType::LEFT ? SetLeftBoxColor(color) : SetRightBoxColor(color);
}

float ColorMixerMachineController::CalculateColorPartAverage(float a, float b) {
  // Channels 1 and 0 give about 0.71, brighter than the plain mean of 0.5, while equal channels
  // come back unchanged. Inputs from 0 to 1 stay in that range.
  return std::sqrt((a * a + b * b) * 0.5f);
}

Color ColorMixerMachineController::GetAverageColor(Color a, Color b, float alpha) {
  return {CalculateColorPartAverage(a.r, b.r), CalculateColorPartAverage(a.g, b.g), CalculateColorPartAverage(a.b, b.b),
          alpha};
}

void ColorMixerMachineController::MixColors() {
  mixedColor = GetAverageColor(leftBoxColor, rightBoxColor, 1);
  lineSpriteRenderer->color = mixedColor;
}

void ColorMixerMachineController::MachineOn(bool on) {
  line->ActivateIf(on);
  // Switching off needs no check of the current state, as several callers do it whether or not the
  // machine runs.
  if (!on) return _pouring.Stop();
  LocationSounds::PlayTakerSound(TakerType::COLORMIXER_MACHINE);
  // The juicer pours with the same clip: each stops only its own.
  _pouring.Start(SoundLocationData::GeActionSound(ActionsTypes::POURING, 0), distanceSoundVolumeController);
}

void ColorMixerMachineController::SetBottle(Ref<EmptyBottleController> bottle) {
  targetBottleController = bottle;
  isHasBottle = bool(bottle);
}

void ColorMixerMachineActivity::OnEnabled() {
  StationaryActivity::OnEnabled();
  Listen(EmptyBottleActivity::startBottleDrag, [this](bool full) {
    // The hint points to the stand only when it is free and the dragged bottle could still be
    // filled.
    if (!controller->IsHasBottle() && !full) controller->HintOn(true);
  });
  Listen(EmptyBottleActivity::endBottleDrag, [this] { controller->HintOn(false); });
}

// With no bottle to fill, the button only clicks.
void ColorMixerMachineActivity::OnTouchUp() {
  if (IsTouched() && !IsCanUsed()) LocationSounds::PlaySound(kIdleClick);
  StationaryActivity::OnTouchUp();
}

// The tap mark stays after it stops by itself, so the next tap only clears it.
void ColorMixerMachineActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  const Ref<EmptyBottleController> bottle = controller->TargetBottleController();
  // IsCanUsed asks only whether a bottle is there, so a full one gets this far and is turned away
  // here, before any colour changes.
  if (!bottle || bottle->IsFull()) return void(LocationSounds::PlaySound(kIdleClick));
  // A stop left over from an earlier run would otherwise cut this one short.
  delayStopRoutine.Kill();
  controller->MixColors();
  controller->MachineOn(true);
  // The colour goes in before the level rises, so the liquid is never seen rising in its old
  // colour. It must also follow MixColors, which works out the value read here.
  bottle->SetLiquidColor(controller->GetMixedColor());
  bottle->FillLiquid();
  // The run lasts 0.2 seconds, as long as the bottle takes to fill.
  delayStopRoutine = Tween::After(this, kRunSeconds, [this] { controller->MachineOn(false); });
}

void ColorMixerMachineActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  controller->MachineOn(false);
  delayStopRoutine.Kill();
}

void ColorBoxMixMachineTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  // An item that carries no paint leaves the box's colour as it was. The bottle ends the hold from
  // its own Action.
  if (const auto bottle = item->Get<IBottleController>())
    colorMixerMachineController->SetBoxColor(colorMixerBoxType, bottle->PaintColor());
}

void ColorMixMachineTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  if (item->activityType != ActivityType::EMPTY_BOTTLE) return;
  controller->LightOn(true);
  // From here the button accepts taps, since SetBottle also sets the flag that IsCanUsed reads.
  if (const auto bottle = item->Get<EmptyBottleController>()) controller->SetBottle(bottle);
}

void ColorMixMachineTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  if (!item || item->activityType != ActivityType::EMPTY_BOTTLE) return;
  // Taking the bottle away in mid-pour silences the machine at once; the button's delayed stop may
  // still come and then changes nothing.
  controller->MachineOn(false);
  controller->LightOn(false);
  controller->SetBottle(nullptr);
}

}  // namespace Location::DrawClub
