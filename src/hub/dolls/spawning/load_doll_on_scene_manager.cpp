/*
 * Saves who is in the club on pause and quit, and brings them back through the factory. Avatars
 * and ready-made dolls are kept in separate lists, the first by skin and the second by the name of
 * their Character value. DollsCreationPositionHolder must be loaded before Load is called.
 */
#include "hub/dolls/spawning/load_doll_on_scene_manager.h"

#include "hub/dolls/spawning/dolls_creation_position_holder.h"
#include "toolkit/save/save_system.h"

namespace Location {

using namespace Game::Scripts::SaveModule;

REGISTER(LoadDollOnSceneManager);

static auto Store() { return SaveSystem::LocationOnSceneCharactersSkinsSaveSystem(); }

void LoadDollOnSceneManager::Load() {
  // Avatars come first and so get the first spawn points.
  LoadAvatars();
  LoadMasters();
  _loaded = true;
}

void LoadDollOnSceneManager::Save() {
  if (!_loaded) return;  // the club is only empty because they have not been put back yet
  SaveAvatars();
  SaveMasters();
}

void LoadDollOnSceneManager::OnAppPause(bool paused) {
  if (paused) Save();
}

void LoadDollOnSceneManager::SaveAvatars() {
  // Starts empty rather than from the stored list, so dolls who have left the club drop out of it.
  CharactersSkinsSave save;
  for (const auto& doll : _modifiedCharactersFactory->ActiveDollsInLocation()) {
    if (doll->IsAvatar()) save.ReplaceOrAddSkin(*doll->SkinsController()->Skin());
  }
  Store().SaveAvatars(save);
}

void LoadDollOnSceneManager::SaveMasters() {
  MastersSkinsSave save;
  for (const auto& doll : _modifiedCharactersFactory->ActiveDollsInLocation()) {
    if (!doll->IsAvatar()) save.ReplaceOrAddSkin(std::string(NameOf(doll->CharacterType())));
  }
  Store().SaveMasters(save);
}

void LoadDollOnSceneManager::LoadAvatars() {
  const CharactersSkinsSave save = Store().LoadAvatars();
  for (const CharacterSkin& skin : save.CharactersSkins) CreateNewCharacter(Character::Avatar, skin.ID());
}

void LoadDollOnSceneManager::LoadMasters() {
  const MastersSkinsSave save = Store().LoadMasters();
  for (const std::string& name : save.Masters) {
    const std::optional<Character> master = ParseEnum<Character>(name);
    // A name that no longer parses is skipped and the rest still load. The -1 stands for no skin:
    // the factory finds and sets up a ready-made doll by her character alone.
    if (master && master != Character::Avatar && master != Character::NONE) CreateNewCharacter(*master, -1);
  }
}

void LoadDollOnSceneManager::CreateNewCharacter(Character character, int skinID) {
  _modifiedCharactersFactory->CreateCharacter(character, skinID,
                                              DollsCreationPositionHolder::Instance()->GetFreePosition());
}

}  // namespace Location
