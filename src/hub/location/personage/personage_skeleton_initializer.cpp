/*
 * Hands a character's configuration to the skeleton first and then to the skin controller.
 */
#include "hub/location/personage/personage_skeleton_initializer.h"

namespace Location {

REGISTER(PersonageSkeletonInitializer);

void PersonageSkeletonInitializer::Initialize(const CharacterConfig& characterConfig) {
  _skeletonInitializer->Initialize(characterConfig.Character);
  _skinController->SetCharacterType(characterConfig.Character);
  _skinController->SetSkin(characterConfig.CharacterSkin());
  // Reloads once, after both the type and the skin are set.
  _skinController->Reload();
  if (_skinInitializer) _skinInitializer->Initialization();
}

}  // namespace Location
