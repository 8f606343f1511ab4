/*
 * Points each canvas at the given camera, initializes the doll manager for the location, then
 * publishes it in LoadDollManagerStatic.
 */
#include "hub/dolls/panel/characters_ui.h"

namespace Game::Characters_UI::Scripts {

REGISTER(CharactersUI);

void CharactersUI::Initialize(Ref<Camera> canvasCamera, LocationType locationType) {
  for (const Ref<Canvas>& canvas : _canvases) canvas->camera = canvasCamera;
  LoadDollManager->Initialize(locationType);
  LoadDollManagerStatic = LoadDollManager;
}

}  // namespace Game::Characters_UI::Scripts
