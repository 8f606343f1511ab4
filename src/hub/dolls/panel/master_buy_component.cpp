/*
 * Keeps a card's price tag and drag lock in step with whether its doll is unlocked. Buy does not
 * call ForceUnlock; that is reached from Initialize or from CharacterAvailability::OnUnlocked.
 */
#include "hub/dolls/panel/master_buy_component.h"

#include "characters/character_config.h"
#include "gameflow/currencies/resource_view_interactive.h"

namespace Game::Characters_UI::Scripts {

REGISTER(MasterBuyComponent);

void MasterBuyComponent::OnCreated() {
  CharacterAvailability::OnUnlocked.Add(this, [this](Character character) {
    // The event tells of any character, so each card must pick out its own.
    if (character == _character) ForceUnlock();
  });
}

void MasterBuyComponent::Initialize(Character character) {
  _character = character;
  if (IsUnlocked()) return ForceUnlock();
  _dollDragManager->SetEnabled(false);
  _resourceBilling->SetPrice(CharactersSkeletonDataAssetLoader::GetConfig(character)->Price);
}

bool MasterBuyComponent::IsUnlocked() const {
  return _character == Character::Avatar || CharacterAvailability::IsCharacterUnlocked(_character);
}

void MasterBuyComponent::Buy() {
  // Once the doll is unlocked, a further tap ends here and the price is not taken twice.
  if (IsUnlocked() || !_resourceBilling->IsCanConsume()) return;
  _resourceBilling->Buy();
  CharacterAvailability::MarkIsCharacterUnlocked(_character);
  ResourceViewInteractive::Consume(_resourceBilling->Price(), _resourceBilling->ResourceType(), GetNode());
  OnUnlocked();
}

void MasterBuyComponent::ForceUnlock() {
  _price->Deactivate();
  _dollDragManager->SetEnabled(true);
}

}  // namespace Game::Characters_UI::Scripts
