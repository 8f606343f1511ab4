/*
 * Holds the steps by which the water states let a doll in, turn her away and bring her back to
 * land. The entry states lock her items and change her colliders and drawing, and BackOnLand
 * reverses that for the break states. Those call ResetTaker first, so she no longer belongs to a
 * place when she starts to walk.
 */
#include "clubs/water/states/water_state.h"

namespace Location::WaterClub {

void AWaterTakerState::LockHeld(bool locked) const {
  for (const Ref<Activity>& item : Doll().TakerComponent()->Activities()) item->EnableCollider(!locked);
}

void AWaterTakerState::DrawAsUsual() const {
  DollItem().BackLayer();
  DollItem().BackSortingOrder();
  Doll().SetMaskInteraction(Masking::None);
}

void AWaterTakerState::PushOut(Ref<ActivityTaker> place) const {
  // A place without such a controller has no edge to offer, and she stays where she is.
  if (const auto edge = place->Get<APushedObjectController>())
    Movement().SetOnPosition(edge->GetNearestColliderPoint(Doll().GetNode()));
}

void AWaterTakerState::Refuse(Ref<ActivityTaker> place) const {
  DollItem().BreakAction(place);
  place->BreakAction(&DollItem());
  place->isOccuped = false;
  Doll().ResetTaker();
  PushOut(place);
  Wishes().wishCompleted = false;
  Wishes().StopResetWish();
  AskFor(WishType::LIFE_BUOY);
  DollItem().AfterMoveFromTaker();
}

void AWaterTakerState::PayIfWished(Ref<ActivityTaker> place) const {
  if (IsWished(place)) Doll().AddResources();
}

void AWaterTakerState::SetInPool(Ref<ActivityTaker> from, Ref<ActivityTaker> pool) const {
  // The old link is cut from both ends before the pool gets her, so that two places never hold her
  // at once.
  DollItem().BreakAction(from);
  from->BreakAction(&DollItem());
  pool->SetActivity(&DollItem());
}

void AWaterTakerState::BackOnLand() const {
  CancelTimer();
  ItemsAgain();
  LockHeld(false);
  DrawAsUsual();
  Release();
  ShineOn();
  ColliderOn();
  Doll().EnableTriggerDetectionCollider(true);
  WishLater();
  Idle();
  WalkAfter(2, 4);
}

}  // namespace Location::WaterClub
