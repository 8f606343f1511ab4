// The winter items that the player holds, with their catalogue, and the decorations hung on the tree, with the
// catalogue of decoration sets. Both are started by the reception as a club opens, and save the progress after
// every change.
#pragma once

#include "engine/render/picture.h"
#include "events/winter/progress/player_progress.h"
#include "media/assets/asset_provider.h"

namespace Infrastructure::Services {

// Which places of the tree a decoration fits.
NAMED_ENUM(DecorChristmasTreeType, Ball, Star, Garland_Top, Garland_Middle, Garland_Bottom, Tree);

struct ItemConfig {
  std::string Id;
  Asset<Picture> Icon;         // in lists, on the gift and while it is dragged
  Asset<Picture> IconPreview;  // on the tree
  RECORD(Id, Icon, IconPreview);
};

class ItemsDatabase : public DataAsset {
 public:
  AUTHORED(ItemsDatabase, DataAsset, ItemsConfigs);

  std::vector<ItemConfig> ItemsConfigs;
};

namespace GameEvent {

struct TreeDecor {
  Services::DecorChristmasTreeType DecorChristmasTreeType = Services::DecorChristmasTreeType::Ball;
  std::string ItemId;
  RECORD(DecorChristmasTreeType, ItemId);
};

}  // namespace GameEvent

struct WinterBoosterConfig {
  std::vector<GameEvent::TreeDecor> TreeDecor;  // in the order they are shown
  RECORD(TreeDecor);
};

// A set's place in the list is its index everywhere: on the panel, on the gift and in the calendar.
class WinterBoosterDatabase : public DataAsset {
 public:
  AUTHORED(WinterBoosterDatabase, DataAsset, WinterBoosterConfigs);

  std::vector<WinterBoosterConfig> WinterBoosterConfigs;
};

struct AssetPath {
  static constexpr std::string_view ItemsDataBase = "DataAssets/Inventory/ItemsDataBase";
  static constexpr std::string_view WinterBoosterDatabase = "DataAssets/Configs/WinterBoosterDatabase";
};

class InventoryService {
 public:
  static void Constructor(const IAssetProvider& assetProvider);

  static bool IsItemAvailable(std::string_view itemId);
  // Saves the progress. Any quantity goes; an id that the catalogue lacks changes nothing.
  static bool AddItem(const std::string& itemId, int quantity);
  static bool RemoveItem(const std::string& itemId, int quantity);
  static bool HasItem(const std::string& itemId, int quantity);
  static int GetItemQuantity(const std::string& itemId);
  static const ItemConfig* GetItemConfig(std::string_view itemId);
  static const std::vector<ItemConfig>& Items() { return _items; }

  // The held quantity before and after.
  static inline Event<const std::string&, int, int> OnUpdateInventory;

 private:
  static SerializableDictionary<std::string, int>& Inventory();

  static inline std::vector<ItemConfig> _items;
};

class GameEventService {
 public:
  static void Constructor(const IAssetProvider& assetProvider);

  static const WinterBoosterDatabase& WinterBoosterDatabase() { return *_database; }
  static SerializableDictionary<int, std::string>& WinterDecor();

  // None for a bare place.
  static std::optional<std::string> GetTreeDecor(int index);
  // Saves the progress. What hung there before is gone.
  static void SetTreeDecor(int index, const std::string& itemId);

 private:
  static inline std::shared_ptr<Services::WinterBoosterDatabase> _database =
      std::make_shared<Services::WinterBoosterDatabase>();
};

}  // namespace Infrastructure::Services
