/*
 * Holds one doll's outfit and passes it to the components that pose, dress and mirror her. Edits
 * go into the shared outfit object, and ApplySkin sends it to SkinVariantSetter. The initializer
 * replays an authored list of such calls.
 */
#include "characters/skin_controller.h"

REGISTER(SkinController);
REGISTER(SkinControllerInitializer);

void SkinController::OnCreated() {
  if (_characterType == Character::Avatar) LoadSkin(_skinIndex);
}

void SkinController::SetSkin(std::shared_ptr<CharacterSkin> skin) {
  if (!skin) throw std::invalid_argument("a doll needs an outfit, if only an empty one");
  _skinVariant = std::move(skin);
  // Follows the outfit's own ID, so that SkinIndex() agrees with it after a swap.
  _skinIndex = _skinVariant->ID();
}

void SkinController::SetStanding(StandingPose standingPose) {
  _standing->ChangeStandingTo(standingPose, *_skinVariant);
  ApplySkin();
}

void SkinController::ApplySkin(const std::vector<std::string>& skins) {
  _skinVariantSetter->SetSkinVariant(_characterType, *_skinVariant, skins);
}

void SkinController::Reload() {
  // Pose and forced pieces must be in the outfit before ApplySkin, which shows only what it holds
  // at that moment.
  _standing->ChangeStandingTo(StandingPose::Front, *_skinVariant);
  EquipItemTypes();
  ApplySkin();
  ResetFlip();
}

void SkinControllerInitializer::OnFirstFrame() {
  if (_initializationType == InitializationType::OnStart) Initialization();
}

void SkinControllerInitializer::Initialization() {
  // Order matters: a step that changes the outfit shows only if ApplySkin comes after it.
  for (const InitializationParts step : _initializationParts) Run(step);
}

void SkinControllerInitializer::Run(InitializationParts step) {
  switch (step) {
    case InitializationParts::EquipItemTypes:
      return _skinController->EquipItemTypes();
    case InitializationParts::Flip:
      return _skinController->Flip();
    case InitializationParts::FrontStanding:
      return _skinController->SetStanding(StandingPose::Front);
    case InitializationParts::Repack:
      return _skinController->Repack();
    case InitializationParts::ApplySkin:
      return _skinController->ApplySkin();
  }
  // Reached by a combined value, such as 3 for EquipItemTypes with Flip.
  throw std::out_of_range(fmt::format("{} is not a step in setting up a doll", int(step)));
}
