/*
 * Turns the player's progress into JSON text in Settings and back, keeping what it can of a
 * damaged text. On the way out, Write fills the list fields of each dictionary from its map and
 * serializes the record. On the way in, Read takes the entries from the parsed JSON one by one and
 * checks each. LoadProgress only returns the record; SaveProgress writes the one held by
 * PersistentProgressService, so the caller has to put it there.
 */
#include "events/winter/progress/player_progress.h"

#include "engine/platform/date_time.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

namespace Infrastructure {

namespace {

// The last moment of year 9999, which no stamp may pass.
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

// Gives nothing for a value of another type instead of converting it. An integer outside 32 bits
// is refused for int, not wrapped: 3'000'000'000 gives none.
template <class T>
std::optional<T> ReadAs(const Data& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (value.IsText()) return value.Text();
  } else if constexpr (std::is_same_v<T, int>) {
    if (value.IsInteger() && value.Integer() >= INT32_MIN && value.Integer() <= INT32_MAX)
      return static_cast<int>(value.Integer());
  } else {
    if (value.IsInteger()) return value.Integer();
  }
  return std::nullopt;
}

// The section `name` of a stored text, with a dictionary under `member`; false when anything of it was dropped.
// `accept` checks one entry and may mend it.
template <class Key, class Value, class Accept>
bool ReadDictionary(const Data& top, std::string_view name, std::string_view member,
                    SerializableDictionary<Key, Value>& into, Accept accept) {
  const Data* section = top.Find(name);
  if (!section) return false;
  if (!section->IsMap()) return false;
  const Data* dictionary = section->Find(member);
  if (!dictionary || !dictionary->IsMap()) return false;
  const Data* keys = dictionary->Find("_keys");
  const Data* values = dictionary->Find("_values");
  if (!keys || !values || !keys->IsList() || !values->IsList()) return false;

  // Lists of unequal length still give their pairs. With three keys and two values, the third key
  // goes to `accept` without a value, which drops it or, for a stamp, fills one in.
  bool complete = keys->Items().size() == values->Items().size();
  const Data::List& value_list = values->Items();
  for (size_t i = 0; i < keys->Items().size(); ++i) {
    const std::optional<Key> key = ReadAs<Key>(keys->Items()[i]);
    std::optional<Value> value = i < value_list.size() ? ReadAs<Value>(value_list[i]) : std::nullopt;
    // The order matters: the key is tested before it is dereferenced, and the value only after
    // `accept`, which may have supplied it.
    if (!key || !accept(*key, value) || !value) {
      complete = false;
      continue;
    }
    // For a key listed twice the later value wins, at the place of the first.
    into.Set(*key, *value);
  }
  return complete;
}

}  // namespace

template <class Key, class Value>
void SerializableDictionary<Key, Value>::OnBeforeSerialize() {
  // Emptied first, so that a second write does not append to the lists of the first.
  _keyValues.clear(), _keys.clear(), _values.clear();
  _keyValues.reserve(order.size()), _keys.reserve(order.size()), _values.reserve(order.size());
  for (const Key& key : order) {
    _keyValues.push_back(key);
    _keys.push_back(key);
    // `at` throws for a key missing from the map, so `order` and `map` must change together, as
    // they do in Set, Erase and Clear.
    _values.push_back(map.at(key));
  }
}

template <class Key, class Value>
void SerializableDictionary<Key, Value>::OnAfterDeserialize() {
  Clear();
  // A key without a value gets a default one here, whereas ReadDictionary leaves that choice to
  // `accept`.
  for (size_t i = 0; i < _keys.size(); ++i) Set(_keys[i], i < _values.size() ? _values[i] : Value{});
  _keyValues.clear(), _keys.clear(), _values.clear();
}

// The two methods above are defined only in this source, so a dictionary of other types needs its
// own line here to link.
template struct SerializableDictionary<std::string, int>;
template struct SerializableDictionary<int, std::string>;
template struct SerializableDictionary<std::string, int64_t>;

void PlayerProgress::InitializeFields() {
  // Only an absent section is made, so calling this before each access keeps the data that is
  // there.
  if (!InventoryData) InventoryData.emplace();
  if (!WinterData) WinterData.emplace();
  if (!DatesInfo) DatesInfo.emplace();
}

// Takes a copy, so the list fields are filled there and the live progress stays as it was.
std::string SaveLoadService::Write(PlayerProgress progress) {
  progress.InitializeFields();
  progress.InventoryData->Inventory.OnBeforeSerialize();
  progress.WinterData->TreeDecors.OnBeforeSerialize();
  progress.DatesInfo->DateInfoDictionary.OnBeforeSerialize();
  return engine::ToJson(progress);
}

void SaveLoadService::SaveProgress() {
  // The rename comes before the write, which would otherwise replace the text to be kept. The
  // exchange clears the flag, so later saves do not put aside a good text.
  if (std::exchange(_keepsUnreadable, false)) Settings::Rename(ProgressKey, UnreadableKey);
  Settings::SetText(ProgressKey, Write(PersistentProgressService::Progress()));
}

PlayerProgress SaveLoadService::Read(std::string_view text, bool& complete) {
  PlayerProgress progress;
  progress.InitializeFields();
  // Tested before parsing, so an oversized text costs no parse; one of exactly 1'048'576 bytes is
  // still read.
  if (text.size() > LongestText) {
    complete = false;
    return progress;
  }
  Data top;
  try {
    top = Data::FromJson(text);
  } catch (const DataError&) {
    complete = false;
    return progress;
  }
  if (!top.IsMap()) {
    complete = false;
    return progress;
  }
  // From here on the flag is only ever lowered, so one damaged section marks the whole text while
  // the others are still read.
  complete = true;
  const auto section = [&](auto& slot, std::string_view name, std::string_view member, auto accept) {
    slot.emplace();
    if (!top.Find(name)) return;  // a section of its own that was never written
    // The dictionary is chosen by the member that the section's type has, so a new kind of section
    // needs a branch of its own.
    auto& dictionary = [&]() -> auto& {
      if constexpr (requires { slot->Inventory; })
        return slot->Inventory;
      else if constexpr (requires { slot->TreeDecors; })
        return slot->TreeDecors;
      else
        return slot->DateInfoDictionary;
    }();
    if (!ReadDictionary(top, name, member, dictionary, accept)) complete = false;
  };
  section(progress.InventoryData, "InventoryData", "Inventory",
          [](const std::string& id, const std::optional<int>& count) { return !id.empty() && count && *count >= 1; });
  section(progress.WinterData, "WinterData", "TreeDecors",
          [](int place, const std::optional<std::string>& id) { return place >= 0 && id && !id->empty(); });
  // A stamp that is no date counts as now, so that a mangled one can neither give a reward at once nor hold it back.
  bool mended = false;
  section(progress.DatesInfo, "DatesInfo", "DateInfoDictionary",
          [&mended](const std::string& name, std::optional<int64_t>& stamp) {
            if (name.empty()) return false;
            if (!stamp || *stamp < 0 || *stamp > kLastTick) {
              stamp = Platform::Now().Ticks();
              mended = true;
            }
            return true;
          });
  // Needed because a mended stamp is accepted, and ReadDictionary alone would call its section
  // complete.
  if (mended) complete = false;
  return progress;
}

std::optional<PlayerProgress> SaveLoadService::LoadProgress() {
  // Reset first, so that the result of an earlier load does not carry over to this text.
  _keepsUnreadable = false;
  const std::string* text = Settings::FindText(ProgressKey);
  if (!text || text->empty()) return std::nullopt;
  bool complete = true;
  PlayerProgress progress = Read(*text, complete);
  if (!complete) {
    Log::Warning("The winter progress did not read whole; what read is kept");
    _keepsUnreadable = true;
  }
  return progress;
}

}  // namespace Infrastructure
