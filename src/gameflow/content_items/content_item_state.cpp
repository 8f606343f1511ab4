/*
 * Sets the price panel and raises the matching event, and turns a click into success, a purchase
 * request or, when unaffordable, nothing.
 */
#include "gameflow/content_items/content_item_state.h"

namespace Common {

void ContentItemState::ShowLock(bool locked) const {
  if (_vipPanel) _vipPanel->Deactivate();
  if (_pricePanel) _pricePanel->ActivateIf(locked);
  (locked ? OnLocked : OnUnlocked).Raise();
}

void PaidItemState::HandleClick() {
  if (_item->IsItemBought()) {
    OnSucceededClick();
  } else if (_resourceBilling->IsCanConsume()) {
    OnNeedToBuy();
  }
}

}  // namespace Common
