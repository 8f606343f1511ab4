// Something that is free, or sold once: an outfit piece, a shop's good, a doll. Its button is bound to Click.
// What is asked of it also works on a template.
#pragma once

#include "gameflow/currencies/resource_billing.h"
#include "toolkit/patterns/unique_id.h"

namespace engine {
class Image;
class Picture;
}  // namespace engine

namespace Common {

class ContentItemState;

class ContentItem : public Component {
 public:
  AUTHORED(ContentItem, Component, _type, _pricePanel, _vipImage, _mainImage, _uniqueID, _resourceBilling,
           _onUnlockedEvent, _onLockedEvent, _onSucceededClickEvent);
  BINDABLE(Click);
  NAMED_MEMBER_ENUM(ItemType, Free = 1, Paid = 2, Vip = 4);  // Vip is sold as Paid is

  ItemType Type() const { return _type; }
  bool IsItemFree() const { return _type == ItemType::Free; }
  Asset<Picture> MainImage() const;
  virtual bool IsItemBought() const;
  virtual void SetBoughtState();

  // Reports success when it is free or bought. Otherwise buys it, if the player can afford it.
  void Click();

  Event<>& OnUnlocked() { return _onUnlockedEvent; }
  Event<>& OnLocked() { return _onLockedEvent; }
  Event<>& OnSucceededClick() { return _onSucceededClickEvent; }
  Event<> _onUnlock, _onLock, _onSucceededClick;  // each follows its authored twin

  void CheckAuthoring() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  static constexpr std::string_view PREFS_PREFIX = "Content Item - ";

  std::string BuyKey() const { return fmt::format("{}{}", PREFS_PREFIX, _uniqueID ? _uniqueID->ID() : ""); }
  void Relay(const Event<>& authored, const Event<>& coded) const;
  void Buy();

  ItemType _type = ItemType::Free;
  Ref<Node> _pricePanel, _vipImage;  // optional
  Ref<Image> _mainImage;
  Ref<CustomComponents::UniqueID> _uniqueID;
  Ref<ResourceBilling> _resourceBilling;
  Event<> _onUnlockedEvent, _onLockedEvent, _onSucceededClickEvent;
  std::shared_ptr<ContentItemState> _currentState;
};

}  // namespace Common
