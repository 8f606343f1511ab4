// Remembers which dolls are in a club when the game is paused, quit or left for a mini-game, and puts them back on the
// spawn points. Only who they are is restored: an avatar's look comes from the registry.
#pragma once

#include "hub/dolls/spawning/modified_characters_factory.h"

namespace Location {

class LoadDollOnSceneManager : public Component, public ILoadedSaverDollOnScene {
 public:
  AUTHORED(LoadDollOnSceneManager, Component);

  void Initialize(Ref<ModifiedCharactersFactory> factory) { _modifiedCharactersFactory = factory; }
  void Load();
  void Save();

  void SaveAvatars() override;
  void SaveMasters() override;
  void LoadAvatars() override;
  void LoadMasters() override;

 private:
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { Save(); }
  void CreateNewCharacter(Character character, int skinID);

  Ref<ModifiedCharactersFactory> _modifiedCharactersFactory;
  bool _loaded = false;
};

}  // namespace Location
