// How a content item of each type shows its lock and answers a click.
#pragma once

#include "gameflow/content_items/content_item.h"

namespace Common {

class ContentItemState {
 public:
  // Either may be missing.
  ContentItemState(Ref<Node> vipPanel, Ref<Node> pricePanel) : _vipPanel(vipPanel), _pricePanel(pricePanel) {}
  virtual ~ContentItemState() = default;

  virtual ContentItem::ItemType ItemType() const = 0;
  virtual void UpdateState() = 0;
  virtual void HandleClick() = 0;

  Event<> OnLocked, OnUnlocked, OnSucceededClick, OnNeedToBuy;

 protected:
  void ShowLock(bool locked) const;

 private:
  Ref<Node> _vipPanel, _pricePanel;
};

class FreeItemState : public ContentItemState {
 public:
  using ContentItemState::ContentItemState;

  ContentItem::ItemType ItemType() const override { return ContentItem::ItemType::Free; }
  void UpdateState() override { ShowLock(false); }
  void HandleClick() override { OnSucceededClick(); }
};

// It asks the item whether it is bought, since not every item keeps that under a key of its own.
class PaidItemState : public ContentItemState {
 public:
  PaidItemState(Ref<ResourceBilling> resourceBilling, Ref<ContentItem> item, Ref<Node> vipPanel, Ref<Node> pricePanel)
      : ContentItemState(vipPanel, pricePanel), _item(item), _resourceBilling(resourceBilling) {}

  ContentItem::ItemType ItemType() const override { return ContentItem::ItemType::Paid; }
  void UpdateState() override { ShowLock(!_item->IsItemBought()); }
  void HandleClick() override;

 private:
  Ref<ContentItem> _item;
  Ref<ResourceBilling> _resourceBilling;
};

}  // namespace Common
