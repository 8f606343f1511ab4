/*
 * Gives a club its preset avatars in two halves. Initialize decides whether they are due and saves
 * their skins; OnFirstFrame puts the dolls on their spawn points and only then sets the mark, so a
 * launch cut short in between is repeated next time.
 */
#include "hub/dolls/spawning/characters_creator_on_first_launch.h"

#include "engine/platform/settings.h"
#include "framework/scenes/scene_loader.h"
#include "toolkit/save/save_system.h"

namespace Game::AllLocations::Scripts {

REGISTER(CharactersCreatorOnFirstLaunch);

std::string CharactersCreatorOnFirstLaunch::CreatedKey() const {
  // The scene's name is part of the key, so every club scene has its own mark.
  return fmt::format("{}{}", CHARACTER_CREATED_KEY, SceneLoader::GetCurrentSceneName());
}

void CharactersCreatorOnFirstLaunch::Initialize() {
  _areDue = Settings::Has(tutorialKey) && !Settings::Has(CreatedKey());
  if (!_areDue) return;
  const auto store = Game::Scripts::SaveModule::SaveSystem::LocationCharactersSkinsSaveSystem();
  auto registry = store.Load();
  for (const CharacterAndSpawnPointMap& preset : _characterAndSpawnPointMapping) {
    const CharacterSkin skin = preset.CharacterSkin->CharacterSkin();
    // An entry that is already there is kept, so a repeated run does not overwrite it.
    if (!registry.HasSkin(skin.ID())) registry.ReplaceOrAddSkin(skin);
  }
  store.Save(registry);
}

void CharactersCreatorOnFirstLaunch::OnFirstFrame() {
  if (!_areDue) return;
  for (const CharacterAndSpawnPointMap& preset : _characterAndSpawnPointMapping) {
    // The factory looks the skin up in the registry by this id, which is why Initialize has to
    // save first.
    _modifiedCharactersFactory->CreateCharacter(Character::Avatar, preset.CharacterSkin->CharacterSkin().ID(),
                                                preset.SpawnPoint->Position());
  }
  Settings::SetInt(CreatedKey(), 1);
  Settings::Flush();
}

}  // namespace Game::AllLocations::Scripts
