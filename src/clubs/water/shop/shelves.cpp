/*
 * Keeps the shop's display between visits. When an outfit has been dropped, the saver writes down
 * what each of its places holds; on the first frame the loader finds the place and the piece for
 * each entry and builds the outfit anew. Saver and loader have separate lists of places, matched
 * through the taker type and id in the record.
 */
#include "clubs/water/shop/shelves.h"

#include "gameflow/content_items/purchased_items_getter.h"
#include "hub/dolls/outfits/outfit_item.h"
#include "hub/dolls/wardrobe/skin_item_button.h"
#include "toolkit/save/save_system.h"

namespace Location::WaterClub {
namespace {

using namespace Game::Scripts::SaveModule;

// Searches the purchased pieces of the entry's type for one whose button has the same skin; empty
// when none matches.
Ref<Node> FindPiece(const ActivityData& entry) {
  for (const Ref<Node>& piece : Common::PurchasedItemsGetter::GetTargetContentList(entry.ItemType())) {
    const auto button = piece->Get<SkinItemButton>();
    if (button && button->Skin() == entry.Skin()) return piece;
  }
  return {};
}

}  // namespace

REGISTER(ShopShelfTaker);
REGISTER(ShopManequinTaker);
REGISTER(ActivitiesShopSaver);
REGISTER(ActivitiesShopLoader);

void ShopShelfTaker::SetActivity(Ref<Activity> target) {
  for (const Ref<Activity>& old : Activities()) {
    // An outfit put back on its own place may already be listed here, and must not be destroyed as
    // the old one.
    if (old == target) continue;
    old->GetNode()->SetParent(nullptr);
    old->GetNode()->Destroy();
  }
  Accept(target);
  itemStand(target->activityType);
}

void ActivitiesShopSaver::OnEnabled() {
  // Only marks the record as stale; several drops in one frame then lead to a single save in
  // OnLateFrame.
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) { _changed |= bool(item.As<OutfitShopItemActivity>()); });
}

void ActivitiesShopSaver::OnLateFrame() {
  if (std::exchange(_changed, false)) Save();
}

void ActivitiesShopSaver::Save() const {
  // Built from nothing each time, so a place that has been emptied leaves no entry behind.
  ActivitiesSave record;
  for (const Ref<ShopShelfTaker>& place : activityTakers) {
    const Ref<Activity> item = place->TryToFindActivity();
    const auto outfit = item ? item->Get<OutfitShopController>() : nullptr;
    if (outfit) record.ReplaceOrAddData({place->id, outfit->SkinName(), outfit->ItemType(), place->takerType});
  }
  SaveSystem::ActivitiesDataSaveSystem().SaveData(record);
}

void ActivitiesShopLoader::LoadActivities() {
  // The record is named in the loop's header so that it outlives the loop; a list taken from a
  // temporary could be gone before the first entry.
  for (const ActivitiesSave record = SaveSystem::ActivitiesDataSaveSystem().LoadData();
       const ActivityData& entry : record.ActivitiesData) {
    const Ref<ShopShelfTaker> place = GetActivityTaker(entry.TakerType(), entry.TakerIndex());
    const Ref<Node> piece = FindPiece(entry);
    if (place && piece) place->SetActivity(MakeOutfitItem(piece, GetNode(), locationPositionsLimitter));
  }
  Common::PurchasedItemsGetter::ClearData();
}

Ref<ShopShelfTaker> ActivitiesShopLoader::GetActivityTaker(TakerType takerType, int id) const {
  for (const Ref<ShopShelfTaker>& place : activityTakers) {
    // Both must match, as places of different types may share an id.
    if (place->takerType == takerType && place->id == id) return place;
  }
  return {};
}

}  // namespace Location::WaterClub
