/*
 * Looks up the catalogue of the current scene's location and filters its templates by whether they
 * are owned, free or for sale. The public questions go through GetAllLocationData, either for one
 * kind or, by way of AllContent, for the whole catalogue. The loaded asset is held in variantData,
 * which AllContent lets go of when it is done.
 */
#include "gameflow/content_items/purchased_items_getter.h"

#include <algorithm>

#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"
#include "gameflow/content_items/content_item.h"

REGISTER(CharacterPurchasedData);

namespace Common {
namespace {

bool IsOwnedOrFree(const Ref<Node>& content) {
  const Ref<ContentItem> item = content->Get<ContentItem>();
  return item && (item->IsItemFree() || item->IsItemBought());
}

// A template without a ContentItem is neither owned nor for sale, though it still adds to
// GetAllLocationContentCount.
bool IsForSale(const Ref<Node>& content) { return content->Get<ContentItem>() && !IsOwnedOrFree(content); }

Ref<Node> FirstOf(const PurchasedItemsGetter::Items& items, bool (*fits)(const Ref<Node>&)) {
  const auto found = std::ranges::find_if(items, fits);
  return found == items.end() ? nullptr : *found;
}

}  // namespace

std::vector<PurchasedItemData> PurchasedItemsGetter::GetAllLocationData() {
  const LocationType club = ScenesGetter::GetLocationByScene(SceneLoader::GetCurrentScene());
  variantData = engine::Catalog::Load<CharacterPurchasedData>(fmt::format("{}{}", path, club));
  // Returns a copy of the list, so callers may change it without touching the asset.
  return variantData ? variantData->dataList : std::vector<PurchasedItemData>();
}

PurchasedItemsGetter::Items PurchasedItemsGetter::AllContent() {
  Items all;
  for (const PurchasedItemData& entry : GetAllLocationData())
    all.insert(all.end(), entry.variants.begin(), entry.variants.end());
  ClearData();
  return all;
}

int PurchasedItemsGetter::IsThereAnyNotPurchasedContent() {
  return static_cast<int>(std::ranges::count_if(AllContent(), IsForSale));
}

int PurchasedItemsGetter::GetAllLocationContentCount() { return static_cast<int>(AllContent().size()); }

PurchasedItemsGetter::Items PurchasedItemsGetter::GetTargetContentList(ItemType itemType) {
  for (PurchasedItemData& entry : GetAllLocationData()) {
    // Moves out of the temporary copy, not out of the catalogue. Only the first entry of a kind is
    // used.
    if (entry.itemType == itemType) return std::move(entry.variants);
  }
  return {};
}

PurchasedItemsGetter::Items PurchasedItemsGetter::GetPurchasedOrFreeContentList(ItemType itemType) {
  Items items = GetTargetContentList(itemType);
  std::erase_if(items, std::not_fn(IsOwnedOrFree));
  return items;
}

Ref<Node> PurchasedItemsGetter::GetTargetNotPurchasedContent(ItemType itemType) {
  return FirstOf(GetTargetContentList(itemType), IsForSale);
}

Ref<Node> PurchasedItemsGetter::TryGetTargetNotPurchasedContent(ItemType itemType) {
  const Ref<Node> wanted = GetTargetNotPurchasedContent(itemType);
  // The fallback follows catalogue order and may give a kind that is not in TargetItemTypes.
  return wanted ? wanted : FirstOf(AllContent(), IsForSale);
}

Ref<Node> PurchasedItemsGetter::GetTargetPurchasedOrFreeContent(ItemType itemType) {
  return FirstOf(GetTargetContentList(itemType), IsOwnedOrFree);
}

Ref<Node> PurchasedItemsGetter::GetRandomContent(std::optional<ItemType> itemTypeException) {
  const ItemType kind = Random::Pick(TargetItemTypes);
  // An excluded kind is not drawn again, so a caller that names one must expect an empty result
  // even when other kinds have content.
  if (kind == itemTypeException) return {};
  const Items items = GetTargetContentList(kind);
  return items.empty() ? nullptr : Random::Pick(items);
}

}  // namespace Common
