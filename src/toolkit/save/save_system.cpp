/*
 * Turns records into JSON text in the settings and back, with one path for all the stores. The
 * public methods only pick a prefix and a record type; GetKey adds the club, and LoadRecord or
 * SaveRecord does the rest through Read. A save replaces the whole record, so a single entry is
 * changed by loading, editing and saving. Each prefix must keep the same record type in both
 * directions.
 */
#include "toolkit/save/save_system.h"

#include "engine/platform/settings.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"

namespace Game::Scripts::SaveModule {
namespace {

// None outside a club.
std::optional<std::string> GetKey(std::string_view prefix, Club club) {
  const Scenes scene = SceneLoader::GetCurrentScene();
  // A club that the caller names wins over the running scene, which is asked for its location only
  // if it has one.
  if (!club && ScenesGetter::IsHasLocationByScene(scene)) club = ScenesGetter::GetLocationByScene(scene);
  return club ? std::optional(fmt::format("{}{}", prefix, *club)) : std::nullopt;
}

// None when something is stored that is no such record.
template <class Record>
std::optional<Record> Read(const std::string& key) {
  // A key that was never written is no error: it gives an empty record, which callers can tell
  // from the nullopt of an unreadable text.
  if (!Settings::Has(key)) return Record();
  try {
    return FromJson<Record>(Settings::GetText(key));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

template <class Record>
Record LoadRecord(std::string_view prefix, Club club) {
  const std::optional<std::string> key = GetKey(prefix, club);
  // Without a key this is an empty record, not nullopt, so the error line below dereferences `key`
  // only when there is one.
  const std::optional<Record> record = key ? Read<Record>(*key) : Record();
  if (!record) Log::Error("the stored \"{}\" is unreadable", *key);
  return record.value_or(Record());
}

template <class Record>
void SaveRecord(std::string_view prefix, Club club, const Record& record) {
  const std::optional<std::string> key = GetKey(prefix, club);
  if (!key) return;
  // This must come before SetText, which destroys the old text. The stored value is copied as it
  // is, since it could not be parsed; at() finds it, because Read fails only for a key that
  // exists.
  if (!Read<Record>(*key)) Settings::Set(*key + std::string(kUnreadableSuffix), Settings::All().at(*key));
  Settings::SetText(*key, ToJson(record));
  Settings::Flush();
}

}  // namespace

void LocationCharactersSkinsSaveSystem::Save(const CharactersSkinsSave& save, Club club) const {
  SaveRecord(KEY_PREFIX, club, save);
}

CharactersSkinsSave LocationCharactersSkinsSaveSystem::Load(Club club) const {
  return LoadRecord<CharactersSkinsSave>(KEY_PREFIX, club);
}

// Both calls use the running scene's club. Outside a club the load is empty and the save does
// nothing; an unknown ID still rewrites the record.
void LocationCharactersSkinsSaveSystem::RemoveBySkinID(int id) const {
  CharactersSkinsSave save = Load();
  save.RemoveSkinByID(id);
  Save(save);
}

void LocationOnSceneCharactersSkinSaveSystem::SaveAvatars(const CharactersSkinsSave& save, Club club) const {
  SaveRecord(KEY_PREFIX_AVATARS, club, save);
}

CharactersSkinsSave LocationOnSceneCharactersSkinSaveSystem::LoadAvatars(Club club) const {
  return LoadRecord<CharactersSkinsSave>(KEY_PREFIX_AVATARS, club);
}

void LocationOnSceneCharactersSkinSaveSystem::SaveMasters(const MastersSkinsSave& save, Club club) const {
  SaveRecord(KEY_PREFIX_MASTERS, club, save);
}

MastersSkinsSave LocationOnSceneCharactersSkinSaveSystem::LoadMasters(Club club) const {
  return LoadRecord<MastersSkinsSave>(KEY_PREFIX_MASTERS, club);
}

void ActivitiesDataSaveSystem::SaveData(const ActivitiesSave& save, Club club) const {
  SaveRecord(KEY_PREFIX, club, save);
}

ActivitiesSave ActivitiesDataSaveSystem::LoadData(Club club) const {
  return LoadRecord<ActivitiesSave>(KEY_PREFIX, club);
}

}  // namespace Game::Scripts::SaveModule
