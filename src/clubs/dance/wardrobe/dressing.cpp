/*
 * Handles three props that share no state. A hanger marks itself as the dragged object from drag
 * start to drag end and posts an event at both, the shoe box passes its tap on to the outfit
 * controller, and the powder hides its images while a doll has it. Powder set on any other taker
 * stays visible.
 */
#include "clubs/dance/wardrobe/dressing.h"

#include "hub/items/activity_taker.h"
#include "hub/items/outfit_variants.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(HangerDressActivity);
REGISTER(ShoesBoxController);
REGISTER(ShoesBoxActivity);
REGISTER(PowderActivity);

void HangerDressActivity::OnDragStart() {
  if (!IsTouched()) return;
  isThisObject = true;
  PostEventStartDrag();
  LocationSounds::PlayActionSound(ActionsTypes::HANGER_START_DRAG);
}

void HangerDressActivity::OnDragEnd() {
  // Reads and clears the mark in one step, so the end event goes out once, and only for a drag
  // that this hanger began.
  if (!std::exchange(isThisObject, false)) return;
  PostEventEndDrag();
}

void ShoesBoxController::ChangeOutfit() { outfitVariantController->ResetVariantOnMannequin(); }

void ShoesBoxActivity::Action(Ref<ActivityTaker>) {
  isActive = false;  // every tap acts
  controller->ChangeOutfit();
  LocationSounds::PlayActivitySound(ActivityType::SHOES_BOX);
}

void PowderActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = true;
  ShowImages(GetNode(), false);
  LocationSounds::PlayActivitySound(ActivityType::POWDER);
}

void PowderActivity::BreakAction(Ref<ActivityTaker> taker) {
  // With no taker nothing is undone, the base class's part included.
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = false;
  ShowImages(GetNode(), true);
}

}  // namespace Location::DanceClub
