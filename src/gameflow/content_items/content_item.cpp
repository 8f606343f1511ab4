/*
 * Runs the life of an item that is free or sold. The state object chosen at creation handles
 * clicks and raises events, which the item relays to its authored and coded listeners. A purchase
 * goes the other way: the state asks for it and Buy carries it out.
 */
#include "gameflow/content_items/content_item.h"

#include "engine/platform/settings.h"
#include "engine/ui/image.h"
#include "gameflow/content_items/content_item_state.h"
#include "gameflow/currencies/resource_view_interactive.h"

namespace Common {

REGISTER(ContentItem);

constexpr float kPriceLingersSeconds = 1.25f;  // while the payment flies to it

Asset<Picture> ContentItem::MainImage() const { return _mainImage->picture; }

bool ContentItem::IsItemBought() const { return Settings::Has(BuyKey()); }

void ContentItem::SetBoughtState() {
  Settings::SetInt(BuyKey(), 1);
  Settings::Flush();
}

void ContentItem::Click() {
  if (_currentState) _currentState->HandleClick();
}

void ContentItem::CheckAuthoring() {
  if (!IsItemFree() && !_resourceBilling) throw std::runtime_error("an item that is sold needs a resourceBilling");
}

void ContentItem::OnCreated() {
  if (IsItemFree()) {
    _currentState = std::make_shared<FreeItemState>(_vipImage, _pricePanel);
  } else {
    _currentState = std::make_shared<PaidItemState>(_resourceBilling, this, _vipImage, _pricePanel);
  }
  // Runs before the listeners are attached, so this first update sets the panels without reporting
  // anything. Updates from OnEnabled are reported.
  _currentState->UpdateState();
  _currentState->OnUnlocked.Add(this, [this] { Relay(_onUnlockedEvent, _onUnlock); });
  _currentState->OnLocked.Add(this, [this] { Relay(_onLockedEvent, _onLock); });
  _currentState->OnSucceededClick.Add(this, [this] { Relay(_onSucceededClickEvent, _onSucceededClick); });
  _currentState->OnNeedToBuy.Add(this, &ContentItem::Buy);
}

void ContentItem::OnEnabled() {
  // The item may have been bought elsewhere while it was disabled. A free one cannot change.
  if (!IsItemFree()) _currentState->UpdateState();
}

void ContentItem::Relay(const Event<>& authored, const Event<>& coded) const {
  if (!IsLive()) return;
  authored();
  coded();
}

void ContentItem::Buy() {
  if (!IsLive()) return;
  _resourceBilling->Buy();
  SetBoughtState();
  ResourceViewInteractive::Consume(_resourceBilling->Price(), _resourceBilling->ResourceType(), GetNode());
  // The unlock events are raised directly below, because UpdateState would hide the price at once
  // instead of after 1.25 seconds.
  if (_pricePanel) Tween::After(_pricePanel, kPriceLingersSeconds, &Node::Deactivate);
  _onUnlockedEvent();
  _onUnlock();
}

}  // namespace Common
