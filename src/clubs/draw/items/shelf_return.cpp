/*
 * Moves an item between its own place and its shelf: LiftOffPlace starts a drag without the
 * return, while BreakAction and BackOnStart both end in BackToShelf.
 */
#include "clubs/draw/items/shelf_return.h"

namespace Location::DrawClub {

bool ShelfReturnActivity::LiftOffPlace() {
  if (!IsTouched() || !IsCanMove) return false;
  isThisObject = true;
  PostEventStartDrag();
  if (currentTaker) {
    // The field is cleared before the call, so the place's break already finds the item without a
    // taker.
    std::exchange(currentTaker, nullptr)->BreakAction(this);
    BackRotation();
    BackLayer();
    isStandedOnTaker = false;
  }
  GetNode()->SetParent(nullptr);
  return true;
}

void ShelfReturnActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker || taker->takerType != OwnPlace()) return ItemShelfActivity::BreakAction(taker);
  currentTaker = nullptr;
  GetNode()->SetParent(startParent);
  BackRotation();
  BackLayer();
  isStandedOnTaker = false;
  if (shelfItemsHolderController) BackToShelf(false);
}

void ShelfReturnActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  if (shelfItemsHolderController) BackToShelf(true);
}

void ShelfReturnActivity::BackToShelf(bool own_slot_first) {
  const Ref<ItemPosition> own = own_slot_first ? shelfItemsHolderController->TryToFindOldPosition(GetNode()) : nullptr;
  const Ref<ItemPosition> slot = own ? own : shelfItemsHolderController->FindFreePosition();
  if (!slot) return ResetPos();
  // The old hold goes before the new claim: when both are the same slot, the other order could
  // empty it again.
  shelfItemsHolderController->FreePosition(GetNode());
  slot->Item = GetNode();
  MoveOnTargetPos(slot->GetNode(), 0);
  OnShelved();
}

}  // namespace Location::DrawClub
