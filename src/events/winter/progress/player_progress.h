// What the player has of winter: the items held, what hangs on each place of the tree, and the stamps of the
// cooldowns. One record for the whole run, kept as one JSON text under "Progress".
//
// A stored text that does not read, or reads only in part, never stops winter: what reads is kept, the rest dropped,
// and the text as it was is put aside under "Progress_unreadable" before anything is written over it. A text far
// longer than any record is not read at all, and is put aside whole, without a copy.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prelude.h"

namespace Infrastructure {

// A map that is stored as lists of its keys and values, the keys twice.
template <class Key, class Value>
struct SerializableDictionary {
  std::unordered_map<Key, Value> map;
  // Filled only while it is written or read.
  std::vector<Key> _keyValues, _keys;
  std::vector<Value> _values;

  RECORD(_keyValues, _keys, _values);

  // In the order in which the keys were first set, so that the stored text does not depend on hashing.
  std::vector<Key> order;

  void Set(const Key& key, Value value) {
    if (!map.contains(key)) order.push_back(key);
    map[key] = std::move(value);
  }
  void Erase(const Key& key) {
    if (map.erase(key)) std::erase(order, key);
  }
  const Value* Find(const Key& key) const {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }
  bool Contains(const Key& key) const { return map.contains(key); }
  size_t Size() const { return map.size(); }
  void Clear() { map.clear(), order.clear(); }

  void OnBeforeSerialize();
  void OnAfterDeserialize();
};

struct InventoryData {
  InventoryData() = default;
  explicit InventoryData(SerializableDictionary<std::string, int> inventory) : Inventory(std::move(inventory)) {}
  SerializableDictionary<std::string, int> Inventory;  // item id -> how many, never below 1
  RECORD(Inventory);
};

struct WinterData {
  WinterData() = default;
  explicit WinterData(SerializableDictionary<int, std::string> decors) : TreeDecors(std::move(decors)) {}
  SerializableDictionary<int, std::string> TreeDecors;  // place on the tree -> item id
  RECORD(TreeDecors);
};

struct DatesInfo {
  DatesInfo() = default;
  explicit DatesInfo(SerializableDictionary<std::string, int64_t> dates) : DateInfoDictionary(std::move(dates)) {}
  SerializableDictionary<std::string, int64_t> DateInfoDictionary;  // cooldown -> local ticks
  RECORD(DateInfoDictionary);
};

struct PlayerProgress {
  std::optional<Infrastructure::InventoryData> InventoryData;
  std::optional<Infrastructure::WinterData> WinterData;
  std::optional<Infrastructure::DatesInfo> DatesInfo;
  RECORD(InventoryData, WinterData, DatesInfo);

  // Makes every missing section, empty.
  void InitializeFields();
};

class PersistentProgressService {
 public:
  static PlayerProgress& Progress() { return _progress; }
  static void SetProgress(PlayerProgress progress) { _progress = std::move(progress); }

 private:
  static inline PlayerProgress _progress;
};

class SaveLoadService {
 public:
  static constexpr std::string_view ProgressKey = "Progress";
  static constexpr std::string_view UnreadableKey = "Progress_unreadable";
  // The longest stored text that is read: a record of every winter item and every place on the tree takes a few
  // kilobytes.
  static constexpr size_t LongestText = 1 << 20;

  // Into the stored settings, without flushing them.
  static void SaveProgress();
  // None for a missing or empty text. What does not read is left out, with a warning.
  static std::optional<PlayerProgress> LoadProgress();

  // What a stored text gives. `complete` is false when anything in it was dropped.
  static PlayerProgress Read(std::string_view text, bool& complete);
  static std::string Write(PlayerProgress progress);

  // Whether the stored text, as it is until the next save, must be put aside then.
  static bool KeepsUnreadableText() { return _keepsUnreadable; }
  static void KeepUnreadable() { _keepsUnreadable = true; }

 private:
  static inline bool _keepsUnreadable = false;
};

}  // namespace Infrastructure
