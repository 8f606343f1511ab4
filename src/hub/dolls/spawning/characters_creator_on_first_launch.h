// The avatars that a club is given once, the first time that it opens after the tutorial.
#pragma once

#include "characters/character_config.h"
#include "hub/dolls/spawning/modified_characters_factory.h"
#include "hub/dolls/tutorial/tutorial_keys.h"

namespace Game::AllLocations::Scripts {

struct CharacterAndSpawnPointMap {
  RECORD(CharacterSkin, SpawnPoint);

  Asset<ScriptableCompositeSkin> CharacterSkin;  // with an id from 1000, clear of the player's own
  Ref<Node> SpawnPoint;
};

class CharactersCreatorOnFirstLaunch : public Component {
 public:
  AUTHORED(CharactersCreatorOnFirstLaunch, Component, tutorialKey, _modifiedCharactersFactory,
           _characterAndSpawnPointMapping);

  // Enters them in the registry, in time for the panel to give them cards. They appear before the first frame.
  void Initialize();

 private:
  static constexpr std::string_view CHARACTER_CREATED_KEY = "Characters_first_time_creator";

  void OnFirstFrame() override;
  std::string CreatedKey() const;

  std::string tutorialKey{kSportClubTutorialKey};
  Ref<ModifiedCharactersFactory> _modifiedCharactersFactory;
  std::vector<CharacterAndSpawnPointMap> _characterAndSpawnPointMapping;
  bool _areDue = false;
};

}  // namespace Game::AllLocations::Scripts
