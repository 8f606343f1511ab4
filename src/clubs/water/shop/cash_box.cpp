/*
 * Prints, hides and reuses a single check. A tap on the cash box reaches
 * CheckController::MoveCheck, which stretches the check out, and CheckActivity hides it again when
 * it lands in the bin.
 */
#include "clubs/water/shop/cash_box.h"

#include "media/audio/audio_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {

REGISTER(CheckController);
REGISTER(CheckActivity);
REGISTER(CashBoxController);
REGISTER(CashBoxActivity);
REGISTER(CashBoxTaker);

void CheckController::MoveCheck() {
  constexpr float kPrintSeconds = 3;
  constexpr char kPrintingSound[] = "SFX_printing_photo";
  // One check at a time: further taps do nothing until HideCheck clears the flag.
  if (std::exchange(isShowed, true)) return;
  // The till's entry in the table of sounds is blank; it prints its receipt as the photo printer does.
  AudioController::PlaySound(kPrintingSound);
  Tween::ScaleY(GetNode(), 1, kPrintSeconds).Then(this, [this] { activityComponent->EnableCollider(true); });
}

void CheckController::HideCheck() {
  isShowed = false;
  // Flattened to no height, from which MoveCheck grows it back to 1.
  GetNode()->SetLocalScale(Vec3(1, 0, 1));
  activityComponent->EnableCollider(false);
}

void CheckActivity::OnFirstFrame() {
  MovableActivity::OnFirstFrame();
  Get<CheckController>()->SetOnTaker();
  Get<CheckController>()->HideCheck();
}

void CheckActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  // The bin does not count as a place to stand on; there the check leaves its taker at once and is
  // hidden, ready to be printed again.
  isStandedOnTaker = taker->takerType != TakerType::TRASH;
  if (isStandedOnTaker) return;
  BreakAction(taker);
  Get<CheckController>()->HideCheck();
}

void CheckActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_CHECK); }

}  // namespace Location::WaterClub

namespace Location::WtaterClub {

REGISTER(ShopTrashTaker);

}  // namespace Location::WtaterClub
