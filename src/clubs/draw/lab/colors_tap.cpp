/*
 * Turns a tap on a swatch into a short pour. The swatch's Action sends its sprite's colour through
 * the static tapOn event, and the enabled taps that listen answer with Pour, which acts only while
 * a bottle that is not full stands below. DiagramColoredTapTaker keeps that bottle current,
 * setting it on Action and clearing it on BreakAction.
 */
#include "clubs/draw/lab/colors_tap.h"

#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(DiagramColoredItemController);
REGISTER(DiagramColoredItemActivity);
REGISTER(DiagramColorsTapController);
REGISTER(DiagramColoredTapTaker);

Color DiagramColoredItemController::GetSpriteColor() const { return _spriteRenderer->color; }

void DiagramColoredItemActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  isActive = false;
  tapOn(controller->GetSpriteColor());
  LocationSounds::PlayActivitySound(ActivityType::DIAGRAM_PALETE_ITEM);
}

void DiagramColorsTapController::Pour(Color color) {
  if (!isHasBottle || !targetBottleController || targetBottleController->IsFull()) return;
  TapOn(true);
  lineSpriteRenderer->color = color;
  // The last pour's pending stop goes first, or it would cut this one short: with pours at 0 s and
  // 0.15 s, the line would close at 0.2 s instead of 0.35 s.
  delayStopRoutine.Kill();
  targetBottleController->SetLiquidColor(color);
  targetBottleController->FillLiquid();
  delayStopRoutine = Tween::After(this, kRunSeconds, [this] { TapOn(false); });
}

void DiagramColorsTapController::TapOn(bool on) {
  line->ActivateIf(on);
  on ? _pouring.Start(SoundLocationData::GetTakerSound(TakerType::COLORS_MIXER_TAP, 0), distanceSoundVolumeController)
     : _pouring.Stop();
}

void DiagramColorsTapController::SetBottle(Ref<EmptyBottleController> bottle) {
  targetBottleController = bottle;
  isHasBottle = bool(bottle);
}

void DiagramColoredTapTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  if (item->activityType != ActivityType::EMPTY_BOTTLE) return;
  if (const auto bottle = item->Get<EmptyBottleController>()) controller->SetBottle(bottle);
}

void DiagramColoredTapTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  if (!item || item->activityType != ActivityType::EMPTY_BOTTLE) return;
  controller->TapOn(false);
  controller->SetBottle(nullptr);
}

}  // namespace Location::DrawClub
