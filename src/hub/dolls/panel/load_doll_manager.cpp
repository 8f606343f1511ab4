/*
 * Fills the doll panel with cards, turns the end of a card's drag into a doll in the club, and
 * hides or shows cards as dolls come and go. A drop passes from the card through LoadDollManager
 * and DollMover to ModifiedCharactersFactory, whose OnCharacterCreated event comes back here and
 * hides the card. PersonageController::onCharacterHide brings the card back through the same
 * ShowCard. Both ways end in a recount of the ready-made cards on show, which sets the width of
 * MastersBackground.
 */
#include "hub/dolls/panel/load_doll_manager.h"

#include "characters/character_config.h"
#include "engine/render/camera.h"
#include "hub/dolls/spawning/dolls_creation_position_holder.h"
#include "toolkit/save/save_system.h"

namespace Location {

REGISTER(DollMover);

void DollMover::CreateCharacterInLocation(Character character, int skinID, Vec2 screenPosition) {
  const Vec2 finger = Camera::Main()->ScreenToWorld(screenPosition);
  _modifiedCharactersFactory->CreateCharacter(character, skinID,
                                              DollsCreationPositionHolder::Instance()->GetNearPosition(finger));
}

}  // namespace Location

namespace Game::Characters_UI::Scripts {

REGISTER(MastersBackground);

void MastersBackground::Fill(int mastersCount) {
  const float spacing = _horizontalLayoutGroup->spacing.x;
  // With containers of 100, a spacing of 10, a padding.x of 20 and three cards this gives (100 +
  // 10) * 3 + 20 - 5 = 345, so half a gap remains after the last card.
  const float width =
      (_masterContainerWidth + spacing) * mastersCount + _horizontalLayoutGroup->padding.x - spacing / 2;
  const Ref<UiRect> self = Get<UiRect>();
  // Without cards the formula would still leave the padding less half a gap, so zero is a case of
  // its own. The height is kept.
  self->SetSize({mastersCount == 0 ? 0 : width, self->OwnSize().y});
}

}  // namespace Game::Characters_UI::Scripts

namespace Game::BottomPanel {

using Location::PersonageController;

REGISTER(LoadDollManager);

constexpr float kDragScale = 0.12f, kWaterClubDragScale = 0.11f;

void LoadDollManager::OnEnabled() {
  Listen(PersonageController::onCharacterHide, &LoadDollManager::ReturnDollToPanel);
  Listen(ModifiedCharactersFactory::OnCharacterCreated, &LoadDollManager::ModifiedCharactersFactory_OnCharacterCreated);
}

void LoadDollManager::Initialize(LocationType locationType) {
  const float scale = locationType == LocationType::WATER_CLUB ? kWaterClubDragScale : kDragScale;
  // Set before any card is made, because CreateNewCharacter hands the factor to each card as it is
  // added.
  _scaleFactor = {scale, scale, 1};
  LoadMasters(locationType);
  LoadAvatars();
  UpdateMastersBackground();
}

void LoadDollManager::LoadMasters(LocationType locationType) {
  for (const Asset<CharacterConfig>& config : CharactersSkeletonDataAssetLoader::Config()->CharacterConfigs) {
    // Avatars are passed over here, since LoadAvatars makes one card for each skin in the registry
    // instead.
    if (config->Character != Character::Avatar && config->LocationType == locationType)
      CreateNewCharacter(config->Character, CharactersSkeletonDataAssetLoader::GetInitialSkin(config->Character));
  }
}

void LoadDollManager::LoadAvatars() {
  const auto registry = Scripts::SaveModule::SaveSystem::LocationCharactersSkinsSaveSystem().Load();
  for (const CharacterSkin& skin : registry.CharactersSkins) CreateNewCharacter(Character::Avatar, skin);
}

void LoadDollManager::CreateNewCharacter(Character character, const CharacterSkin& characterSkin) {
  const Ref<Card> card = _characterFactory->CreateCharacter(character, characterSkin);
  card->OnDragEnd.Add(this, &LoadDollManager::CharacterContainer_OnDragEnd);
  card->SetScaleFactor(_scaleFactor);
  _characters.push_back(card);
}

void LoadDollManager::Remove(Ref<Card> card) {
  // The card leaves the list before its node is destroyed, so that a later search or count does
  // not reach a destroyed card.
  std::erase(_characters, card);
  card->GetNode()->Destroy();
}

// The card is not hidden here. That follows from the factory's OnCharacterCreated, which also
// covers dolls who enter the club without a drag.
void LoadDollManager::CharacterContainer_OnDragEnd(Ref<Card> card, Vec2 screenPosition) {
  _dollMover->CreateCharacterInLocation(card->Character(), card->CharacterSkinID(), screenPosition);
}

void LoadDollManager::ShowCard(Doll doll, bool show) {
  const auto card = std::ranges::find_if(
      _characters, [&](Ref<Card> each) { return each->Shows(doll->CharacterType(), doll->GetSkinIndex()); });
  // A doll without a card is simply passed over.
  if (card != _characters.end()) (*card)->GetNode()->ActivateIf(show);
  UpdateMastersBackground();
}

void LoadDollManager::UpdateMastersBackground() {
  // Cards hidden because their dolls are in the club do not count: of five ready-made cards with
  // two dolls out, Fill gets 3.
  _mastersBackground->Fill(static_cast<int>(std::ranges::count_if(_characters, [](Ref<Card> card) {
    return card->Character() != Character::Avatar && card->GetNode()->IsSelfActive();
  })));
}

}  // namespace Game::BottomPanel
