// The per-club saves: each record is one JSON text in the stored settings, under a prefix and the club's name.
//
// Without a club, an operation means the club of the running scene; anywhere else saves are skipped and loads are
// empty. Every save flushes. A text that cannot be read is logged and loads as empty, so the club still opens; before a
// save goes over it, it is copied to the same key plus kUnreadableSuffix.
#pragma once

#include "model/location_type.h"
#include "toolkit/save/records.h"

namespace Game::Scripts::SaveModule {

using Club = std::optional<LocationType>;

inline constexpr std::string_view kUnreadableSuffix = "_unreadable";

// Every doll that the player has made in a club.
class LocationCharactersSkinsSaveSystem {
 public:
  void Save(const CharactersSkinsSave& save, Club club = {}) const;
  CharactersSkinsSave Load(Club club = {}) const;
  void RemoveBySkinID(int id) const;

 private:
  static constexpr std::string_view KEY_PREFIX = "LocationCharactersSkins_";
};

// The dolls standing in a club.
class LocationOnSceneCharactersSkinSaveSystem {
 public:
  void SaveAvatars(const CharactersSkinsSave& save, Club club = {}) const;
  CharactersSkinsSave LoadAvatars(Club club = {}) const;
  void SaveMasters(const MastersSkinsSave& save, Club club = {}) const;
  MastersSkinsSave LoadMasters(Club club = {}) const;

 private:
  static constexpr std::string_view KEY_PREFIX_AVATARS = "LocationOnSceneAvatarsSkins_";
  static constexpr std::string_view KEY_PREFIX_MASTERS = "LocationOnSceneMastersSkins_";
};

// The shop's outfits on shelves and mannequins.
class ActivitiesDataSaveSystem {
 public:
  void SaveData(const ActivitiesSave& save, Club club = {}) const;
  ActivitiesSave LoadData(Club club = {}) const;

 private:
  static constexpr std::string_view KEY_PREFIX = "ActivitiesData_";
};

// The stores have no state of their own.
struct SaveSystem {
  static SaveModule::LocationCharactersSkinsSaveSystem LocationCharactersSkinsSaveSystem() { return {}; }
  static LocationOnSceneCharactersSkinSaveSystem LocationOnSceneCharactersSkinsSaveSystem() { return {}; }
  static SaveModule::ActivitiesDataSaveSystem ActivitiesDataSaveSystem() { return {}; }
};

}  // namespace Game::Scripts::SaveModule
