/*
 * Edits the lists inside the saved records, in memory only: a change lasts once one of the save
 * systems writes the record back. Searches run from the front, so the first match counts.
 */
#include "toolkit/save/records.h"

namespace Game::Scripts::SaveModule {
namespace {

template <class Items, class Value, class Key = std::identity>
void EraseFirst(Items& items, const Value& value, Key key = {}) {
  const auto found = std::ranges::find(items, value, key);
  // Erasing end() is undefined, so a value that is not found must leave the list alone.
  if (found != items.end()) items.erase(found);
}

}  // namespace

// The caller gets a copy; to change the stored doll, pass it back through ReplaceOrAddSkin.
CharacterSkin CharactersSkinsSave::GetSkinByID(int id) const {
  const auto found = std::ranges::find(CharactersSkins, id, &CharacterSkin::ID);
  return found == CharactersSkins.end() ? CharacterSkin(id, "", {}) : *found;
}

bool CharactersSkinsSave::HasSkin(int id) const {
  return std::ranges::count(CharactersSkins, id, &CharacterSkin::ID) > 0;
}

// A doll with a known ID keeps its place in the list, and using this for adding keeps each ID
// single.
void CharactersSkinsSave::ReplaceOrAddSkin(const CharacterSkin& skin) {
  const auto found = std::ranges::find(CharactersSkins, skin.ID(), &CharacterSkin::ID);
  if (found == CharactersSkins.end()) return CharactersSkins.push_back(skin);
  *found = skin;
}

void CharactersSkinsSave::RemoveSkinByID(int id) { EraseFirst(CharactersSkins, id, &CharacterSkin::ID); }

// Counts up from 0 to the first gap: with IDs 0, 1 and 3 it gives 2, so the ID of a removed doll
// is given out again.
int CharactersSkinsSave::GetFreeID() const {
  int id = 0;
  while (HasSkin(id)) ++id;
  return id;
}

void MastersSkinsSave::ReplaceOrAddSkin(const std::string& name) {
  if (std::ranges::find(Masters, name) == Masters.end()) Masters.push_back(name);
}

void MastersSkinsSave::RemoveSkin(const std::string& name) { EraseFirst(Masters, name); }

void ActivitiesSave::ReplaceOrAddData(const ActivityData& data) {
  if (std::ranges::none_of(ActivitiesData, [&](const ActivityData& entry) { return &entry == &data; }))
    ActivitiesData.push_back(data);
}

void ActivitiesSave::RemoveBySkin(const std::string& skin) { EraseFirst(ActivitiesData, skin, &ActivityData::Skin); }

}  // namespace Game::Scripts::SaveModule
