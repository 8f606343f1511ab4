/*
 * Fills a card with its doll's figure and passes on what happens to it: a drop goes out as
 * OnDragEnd with the card attached, and a kill goes to the CharacterKiller. The base Initialize
 * must run before AvatarContainer's own, which reads the character stored there.
 */
#include "hub/dolls/panel/character_container.h"

#include "hub/dolls/panel/character_killer.h"
#include "hub/dolls/panel/master_buy_component.h"

namespace Game::Characters_UI::Scripts {

REGISTER(CharacterContainer);
REGISTER(AvatarContainer);
REGISTER(MasterContainer);

void CharacterContainer::Initialize(::Character character, const CharacterSkin& characterSkin,
                                    Ref<ScrollView> scrollRect, Ref<Node> dragParent) {
  _character = character;
  _characterSkinID = characterSkin.ID();
  _dragManager->Initialize(scrollRect, dragParent);
  _dragManager->OnEndDraging.Add(this, &CharacterContainer::DragManager_OnEndDraging);
  _skeletonInitializer->Initialize(character);
  EquipSkin(characterSkin);
}

void CharacterContainer::DragManager_OnEndDraging(Vec2 position) { OnDragEnd(this, position); }

// Leaves _characterSkinID alone, so the card still answers Shows for the id given to Initialize.
void CharacterContainer::EquipSkin(CharacterSkin characterSkin) {
  _skinSetter->SetSkinVariant(_character,
                              CharacterSkinExtensions::ChangeStandingTo(characterSkin, StandingPose::Front));
}

// Avatars with ids 3 and 5 are told apart, while a ready-made doll matches on her character
// whatever skinID is.
bool CharacterContainer::Shows(::Character character, int skinID) const {
  return character == _character && (character != ::Character::Avatar || skinID == _characterSkinID);
}

void AvatarContainer::Initialize(Ref<CharacterKiller> characterKiller) {
  _dollTapHandler->Initialize(Character());
  _characterKiller = characterKiller;
  _dollTapHandler->OnKill.Add(this, &AvatarContainer::DollTapHandler_OnKill);
}

void AvatarContainer::DollTapHandler_OnKill() { _characterKiller->AskToKill(this); }

void MasterContainer::Initialize(::Character character) { _masterBuyComponent->Initialize(character); }

}  // namespace Game::Characters_UI::Scripts
