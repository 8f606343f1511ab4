#include "clubs/water/shop/shop_ball.h"

#include "gameflow/content_items/purchased_items_getter.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {

REGISTER(ShopBallController);
REGISTER(ShopBallActivity);

void ShopBallController::Open() {
  isOpened = true;
  LocationSounds::PlayActionSound(ActionsTypes::OPEN_ITEM);
  SetRandomItem();
  Get<Activity>()->EnableCollider(false);
  anim->Trigger("Open");
  ShowParticle(true);
}

void ShopBallController::ComeToMiddle() {
  Get<Activity>()->EnableCollider(!isOpened);
  ShowPrice(true);
}

void ShopBallController::ShowPrice(bool show) {
  if (const auto piece = itemsHolder->FindBelow<OutfitShopPurchaseController>()) piece->ShowPrice(show);
}

void ShopBallController::SetRandomItem() {
  const Ref<Node> piece = Common::PurchasedItemsGetter::GetRandomContent(ItemType::Hat);
  Common::PurchasedItemsGetter::ClearData();
  if (!piece) return;
  MakeOutfitItem(piece, itemsHolder, locationPositionsLimitter)->onStartDrag.Add(this, [this] { ShowParticle(false); });
}

}  // namespace Location::WaterClub
