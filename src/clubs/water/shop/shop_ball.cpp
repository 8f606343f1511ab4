/*
 * Opens a shop ball and follows the piece inside. Open fills the ball with a random piece, and
 * from then on the price and the shine depend on whether that piece is still in its holder or has
 * been dragged off. The carousel calls ComeToMiddle after a turn.
 */
#include "clubs/water/shop/shop_ball.h"

#include "gameflow/content_items/purchased_items_getter.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {

REGISTER(ShopBallController);
REGISTER(ShopBallActivity);

void ShopBallController::Open() {
  // From here IsCanUsed refuses another tap, so a ball is filled only once.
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
  // Once it is out of the ball, the price goes with it.
  if (targetOutfitPurchaseController && targetOutfitPurchaseController->GetNode()->IsWithin(itemsHolder))
    targetOutfitPurchaseController->ShowPrice(show);
}

void ShopBallController::SetRandomItem() {
  const Ref<Node> piece = Common::PurchasedItemsGetter::GetRandomContent(ItemType::Hat);
  Common::PurchasedItemsGetter::ClearData();
  // With nothing to offer the ball still opens, but empty, and ShowPrice then does nothing.
  if (!piece) return;
  movableActivityComponent = MakeOutfitItem(piece, itemsHolder, locationPositionsLimitter);
  targetOutfitPurchaseController = movableActivityComponent->Get<OutfitShopPurchaseController>();
  movableActivityComponent->onStartDrag.Add(this, &ShopBallController::OnContentItemMoved);
}

}  // namespace Location::WaterClub
