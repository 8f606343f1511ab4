/*
 * Creates dolls, or wakes those made before, and announces their coming and going.
 * CharacterFactory keeps hidden dolls in Characters too, so one who returns is the same object.
 * ModifiedCharactersFactory goes through it, adds the cabinet check and raises OnCharacterCreated
 * and OnCharacterRemoved. Whether a doll counts as being in the club depends on her node being
 * active, not on the list.
 */
#include "hub/dolls/spawning/modified_characters_factory.h"

#include "characters/character_config.h"
#include "toolkit/save/save_system.h"

namespace Game::AllLocations::Scripts {

REGISTER(CharacterFactory);
REGISTER(ModifiedCharactersFactory);

// An avatar's is made up from her entry in the club's registry.
static Asset<CharacterConfig> ConfigOf(Character character, int skinID) {
  const Asset<CharacterConfig> authored = CharactersSkeletonDataAssetLoader::GetConfig(character);
  if (character != Character::Avatar) return authored;
  // Read afresh on each call, so a look saved a moment ago is the one she wears.
  const auto registry = Game::Scripts::SaveModule::SaveSystem::LocationCharactersSkinsSaveSystem().Load();
  // A new config is filled because the authored one is shared by all avatars and must not take on
  // the skin of one.
  const auto config = std::make_shared<CharacterConfig>();
  config->SetData(CharacterType::Avatar, character, authored->LocationType, authored->SkeletonDataAssetPath,
                  registry.GetSkinByID(skinID));
  return config;
}

Ref<PersonageController> CharacterFactory::FindDollOrNull(Character character, int skinID) const {
  const auto found = std::ranges::find_if(Characters, [&](const auto& doll) {
    // Avatars share one Character value and are told apart by skin: 1000 and 1001 are two dolls. A
    // ready-made doll matches whatever the skin id, so there is one of her at most.
    return doll->CharacterType() == character && (!doll->IsAvatar() || doll->GetSkinIndex() == skinID);
  });
  return found == Characters.end() ? nullptr : *found;
}

Ref<PersonageController> CharacterFactory::FindOrCreateDoll(Character character, int skinID, Vec3 position) {
  Ref<PersonageController> doll = FindDollOrNull(character, skinID);
  // Only a new doll joins the list. One who is found may be hidden or still in the club, and no
  // second copy is made.
  if (!doll) Characters.push_back(doll = MakeCopyAt(_characterPrefab, position, _parent));
  return doll;
}

Ref<PersonageController> CharacterFactory::CreateCharacter(Character character, int skinID, Vec3 position) {
  const Ref<PersonageController> doll = FindOrCreateDoll(character, skinID, position);
  // A new doll already stands here, but one who is reused is still where she was last.
  doll->GetNode()->SetPosition(position);
  doll->GetNode()->Activate();
  doll->InitializeCharacter(_positionsLimitter, *ConfigOf(character, skinID));
  doll->CheckMode();
  // Comes after InitializeCharacter, which hands over the position limits.
  doll->MovementController()->CorrectPosition();
  return doll;
}

void ModifiedCharactersFactory::OnCreated() {
  PersonageController::onCharacterHide.Add(this, [this](Ref<PersonageController> doll) {
    NotifyOnCharacterRemoved(doll->CharacterType(), doll->GetSkinIndex());
  });
}

Ref<PersonageController> ModifiedCharactersFactory::CreateCharacter(Character character, int skinID, Vec3 position) {
  const Ref<PersonageController> doll = _characterFactory->CreateCharacter(character, skinID, position);
  doll->CabinetPositionChecker()->CheckFirstCabinetByPosition(position);
  // Raised last, when the doll is fully set up, and for a reused doll as well, since the panel
  // hides her card on it.
  OnCharacterCreated(doll);
  return doll;
}

std::vector<Ref<PersonageController>> ModifiedCharactersFactory::ActiveDollsInLocation() const {
  std::vector<Ref<PersonageController>> dolls = _characterFactory->Characters;
  // Works on a copy, so hidden dolls stay in Characters for reuse.
  std::erase_if(dolls, [](const auto& doll) { return !doll->GetNode()->IsSelfActive(); });
  return dolls;
}

Ref<PersonageController> ModifiedCharactersFactory::FindActive(Character character, int skinID) const {
  // A hidden doll is found but answered with null, unlike in FindDollOrNull.
  const Ref<PersonageController> doll = _characterFactory->FindDollOrNull(character, skinID);
  return doll && doll->GetNode()->IsSelfActive() ? doll : nullptr;
}

void ModifiedCharactersFactory::NotifyOnCharacterRemoved(Character character, int skinID) {
  if (const auto doll = _characterFactory->FindDollOrNull(character, skinID)) OnCharacterRemoved(doll);
}

}  // namespace Game::AllLocations::Scripts
