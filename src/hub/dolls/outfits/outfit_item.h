// A wardrobe piece as a thing in a club: out of a character ball, or from the water club's shop. One that is not yet
// the player's wears a price tag, and is bought with a tap. Handed to a doll, it dresses her and is used up.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/movable_activity.h"
#include "model/slot.h"

namespace Common {
class ContentItem;
}
namespace engine {
class WorldText;
}

namespace Location::WaterClub {

struct ItemShelfTypes {
  // Which decides the places that take it.
  static ActivityType Of(ItemType kind) {
    return kind == ItemType::Dress ? ActivityType::SHOP_OUTFIT : ActivityType::SHOP_ACCESSORY;
  }
};

class OutfitShopController : public Component {
 public:
  AUTHORED(OutfitShopController, Component, spriteRenderer, shadow, itemType, skinName);

  // Sizes the picture and puts the shadow under it.
  void Initialize(::ItemType kind, std::string skin, Asset<Picture> sprite);
  // Lying about it has one; hung on a shelf or dressed on a form it has none.
  void ShowShadow(bool shown);
  ::ItemType ItemType() const { return itemType; }
  const std::string& SkinName() const { return skinName; }
  std::string GetTargetStandingSkin(StandingPose standingPose) const;

 private:
  Ref<Sprite> spriteRenderer;
  Ref<Sprite> shadow;
  ::ItemType itemType{};
  std::string skinName;
};

// A shelf or a mannequin that it has been put on is its home from then on.
class OutfitShopItemActivity : public MovableActivity {
 public:
  AUTHORED(OutfitShopItemActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;

 private:
  void OnCreated() override;
  Routine UseUp(Ref<ActivityTaker> doll);

  int _shelfOrder = 0;  // as it is drawn anywhere but on a mannequin
};

class OutfitShopPurchaseController : public Component {
 public:
  AUTHORED(OutfitShopPurchaseController, Component, priceText, pricePanel);

  // Holds the item in place until the piece is paid for.
  void Initialize(Ref<Common::ContentItem> contentItem);
  // Nothing happens with too few diamonds.
  void TryToBuy();
  void ShowPrice(bool show) { pricePanel->ActivateIf(show && contentItemController); }

 private:
  Ref<WorldText> priceText;
  Ref<Node> pricePanel;
  Ref<Common::ContentItem> contentItemController;  // none when there is nothing to pay
};

// The price tag, which takes the tap.
class OutfitShopItemStaticActivity : public StationaryActivity {
 public:
  AUTHORED(OutfitShopItemStaticActivity, StationaryActivity, outfitShopPurchaseController);

  void Action(Ref<ActivityTaker>) override { outfitShopPurchaseController->TryToBuy(); }

 private:
  Ref<OutfitShopPurchaseController> outfitShopPurchaseController;
};

// `piece` is a wardrobe button's template, as PurchasedItemsGetter gives them. The item stands on the holder.
Ref<OutfitShopItemActivity> MakeOutfitItem(Ref<Node> piece, Ref<Node> holder, Ref<ILocationPositionsLimitter> limitter);

}  // namespace Location::WaterClub
