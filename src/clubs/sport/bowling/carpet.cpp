/*
 * Moves the bowling shoes between a doll and their carpet. Worn shoes are hidden, and shoes that
 * leave a doll are handed to the carpet, which shows them at a random point and adds them to its
 * sorting.
 */
#include "clubs/sport/bowling/carpet.h"

#include "hub/location/cabinets.h"

namespace Location::SportClub {

REGISTER(CarpetController);
REGISTER(CarpetTaker);
REGISTER(ShoesVariantActivity);

Vec3 CarpetController::RandomPointInBounds() const { return {Random::Float(MINx, MAXx), Random::Float(MINy, MAXy), 0}; }

void CarpetTaker::Action(Ref<Activity> target) { sortController->AddTransform(target->GetNode()); }

void CarpetTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  sortController->RemoveTransform(target->GetNode());
}

void ShoesVariantActivity::Action(Ref<ActivityTaker> taker) {
  const bool on_carpet = taker->takerType == TakerType::CARPET;
  if (!on_carpet && taker->takerType != TakerType::PERSONAGE) return;
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  ShowAndEnable(on_carpet);
  if (on_carpet) GetNode()->SetLocalPosition(carpetTakerActivity->carpetController->RandomPointInBounds());
}

// Just leaving a doll sends them to the carpet. Doing the same on leaving the carpet would put
// them straight back.
void ShoesVariantActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (taker->takerType == TakerType::PERSONAGE) carpetTakerActivity->SetActivity(this);
}

}  // namespace Location::SportClub
