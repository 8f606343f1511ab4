/*
 * Loads the catalogues of items and decoration sets, and reads and changes the player's items and
 * tree decorations. Neither service keeps a copy of what the player has: both go to the shared
 * PlayerProgress on each call, so a record replaced through SetProgress is seen at once.
 * InventoryService::Constructor must run before items are added, because AddItem refuses ids that
 * the catalogue lacks.
 */
#include "events/winter/progress/inventory.h"

namespace Infrastructure::Services {

REGISTER(ItemsDatabase);
REGISTER(WinterBoosterDatabase);

namespace {

void NotInDatabase(std::string_view itemId) {
  Log::Info("Error: Item with ID '{}' is not available in the database.", itemId);
}

}  // namespace

void InventoryService::Constructor(const IAssetProvider& assetProvider) {
  Log::Info("InventoryService InventoryService");
  const auto database = assetProvider.Instantiate<ItemsDatabase>(AssetPath::ItemsDataBase);
  // A database that fails to load leaves an empty catalogue, and every AddItem then returns false.
  _items = database ? database->ItemsConfigs : std::vector<ItemConfig>{};
}

SerializableDictionary<std::string, int>& InventoryService::Inventory() {
  PlayerProgress& progress = PersistentProgressService::Progress();
  progress.InitializeFields();
  return progress.InventoryData->Inventory;
}

bool InventoryService::IsItemAvailable(std::string_view itemId) {
  return std::ranges::any_of(_items, [itemId](const ItemConfig& item) { return item.Id == itemId; });
}

bool InventoryService::AddItem(const std::string& itemId, int quantity) {
  if (!IsItemAvailable(itemId)) {
    NotInDatabase(itemId);
    return false;
  }
  const int before = GetItemQuantity(itemId);
  Inventory().Set(itemId, before + quantity);
  // Raised after the new quantity is set and before the save, so listeners read the new state, and
  // what they change in the progress is saved with it.
  OnUpdateInventory(itemId, before, before + quantity);
  SaveLoadService::SaveProgress();
  return true;
}

// All or nothing: with 2 held and 3 asked for, nothing is taken. The catalogue is not consulted.
bool InventoryService::RemoveItem(const std::string& itemId, int quantity) {
  const int* held = Inventory().Find(itemId);
  if (!held) {
    Log::Info("Error: Item with ID '{}' is not present in the inventory.", itemId);
    return false;
  }
  // Copied because `held` points into the map: with 3 held and 1 taken it would read 2 after Set,
  // and the event would report the wrong numbers.
  const int before = *held;
  if (before < quantity) {
    Log::Info("Error: Not enough items with ID '{0}' to remove. Inventory has: {1}, required: {2}.", itemId, before,
              quantity);
    return false;
  }
  Inventory().Set(itemId, before - quantity);
  OnUpdateInventory(itemId, before, before - quantity);
  // A count of 0 must not stay in the record, because Read drops entries below 1 and would report
  // the stored text as incomplete.
  if (before - quantity <= 0) Inventory().Erase(itemId);
  SaveLoadService::SaveProgress();
  return true;
}

bool InventoryService::HasItem(const std::string& itemId, int quantity) {
  const int* held = Inventory().Find(itemId);
  return held && *held >= quantity;
}

int InventoryService::GetItemQuantity(const std::string& itemId) {
  const int* held = Inventory().Find(itemId);
  return held ? *held : 0;
}

const ItemConfig* InventoryService::GetItemConfig(std::string_view itemId) {
  const auto found = std::ranges::find(_items, itemId, &ItemConfig::Id);
  // The pointer leads into `_items`, so it holds only until Constructor fills the list again.
  if (found != _items.end()) return &*found;
  NotInDatabase(itemId);
  return nullptr;
}

void GameEventService::Constructor(const IAssetProvider& assetProvider) {
  const auto database = assetProvider.Instantiate<Services::WinterBoosterDatabase>(AssetPath::WinterBoosterDatabase);
  // An empty database stands in for one that did not load, since WinterBoosterDatabase()
  // dereferences the pointer unchecked.
  _database = database ? database : std::make_shared<Services::WinterBoosterDatabase>();
}

SerializableDictionary<int, std::string>& GameEventService::WinterDecor() {
  PlayerProgress& progress = PersistentProgressService::Progress();
  progress.InitializeFields();
  return progress.WinterData->TreeDecors;
}

std::optional<std::string> GameEventService::GetTreeDecor(int index) {
  const std::string* id = WinterDecor().Find(index);
  return id ? std::optional(*id) : std::nullopt;
}

// Leaves the inventory alone, so taking the item out of it is up to the caller. The index must not
// be negative nor the id empty, or the next Read drops the entry.
void GameEventService::SetTreeDecor(int index, const std::string& itemId) {
  WinterDecor().Set(index, itemId);
  SaveLoadService::SaveProgress();
}

}  // namespace Infrastructure::Services
