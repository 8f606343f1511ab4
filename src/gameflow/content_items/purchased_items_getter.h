// Questions about the catalogue of the club that the player is in, for whatever hands out rewards and goods.
// The answers are templates. A club without a catalogue, or a kind without an entry, gives none.
#pragma once

#include "engine/prelude.h"
#include "model/location_type.h"
#include "model/slot.h"

struct PurchasedItemData {
  ItemType itemType = ItemType::Hair;
  std::vector<Ref<Node>> variants;  // those that carry a ContentItem are free, bought or for sale
  RECORD(itemType, variants);
};

// "CharactersPurchasedData/WATER_CLUB"
class CharacterPurchasedData : public DataAsset {
 public:
  AUTHORED(CharacterPurchasedData, DataAsset, LocationType, dataList);

  ::LocationType LocationType = ::LocationType::WATER_CLUB;
  std::vector<PurchasedItemData> dataList;
};

namespace Common {

class PurchasedItemsGetter {
 public:
  using Items = std::vector<Ref<Node>>;

  static int IsThereAnyNotPurchasedContent();  // how many are for sale
  static int GetAllLocationContentCount();
  static std::vector<PurchasedItemData> GetAllLocationData();

  static Items GetTargetContentList(ItemType itemType);
  static Items GetPurchasedOrFreeContentList(ItemType itemType);
  static Items GetRandomContentList() { return GetTargetContentList(Random::Pick(TargetItemTypes)); }

  // Each gives the first that fits. The second looks among the other kinds when its own is sold out.
  static Ref<Node> GetTargetNotPurchasedContent(ItemType itemType);
  static Ref<Node> TryGetTargetNotPurchasedContent(ItemType itemType);
  static Ref<Node> GetTargetPurchasedOrFreeContent(ItemType itemType);

  // None when the excluded kind is drawn.
  static Ref<Node> GetRandomContent(std::optional<ItemType> itemTypeException = {});

  static void ClearData() { variantData = nullptr; }

 private:
  static constexpr std::string_view path = "CharactersPurchasedData/";
  static constexpr std::array TargetItemTypes{ItemType::Dress, ItemType::Shoes, ItemType::Earring, ItemType::Glasses,
                                              ItemType::Beads};

  static Items AllContent();

  static inline Asset<CharacterPurchasedData> variantData;
};

}  // namespace Common
