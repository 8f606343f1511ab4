/*
 * Listens to the wheel's two static events and places what was won: a doll through the characters
 * factory, a wardrobe piece through MakeOutfitItem. SetDoll uses the factory unchecked, so
 * MastersSetter::Initialize must run before the first doll is won.
 */
#include "hub/dolls/balls/reward_placers.h"

#include "hub/dolls/balls/character_chosing_controller.h"
#include "hub/dolls/outfits/outfit_item.h"

namespace Location {

using CharacterBalls::CharacterChosingController;

REGISTER(MastersSetter);
REGISTER(OutfitGenerator);

void MastersSetter::OnEnabled() { Listen(CharacterChosingController::OnCharacterGenerated, &MastersSetter::SetDoll); }

void MastersSetter::SetDoll(Character characterType, Vec3 position) {
  _modifiedCharactersFactory->CreateCharacter(characterType, -1, position);
}

void OutfitGenerator::OnEnabled() { Listen(CharacterChosingController::OnThingGenerated, &OutfitGenerator::Generate); }

void OutfitGenerator::Generate(Ref<Node> contentObject, Ref<Node> holder, Vec3 localScale, Vec3 localPosition) {
  const Ref<Node> item = WaterClub::MakeOutfitItem(contentObject, holder, locationPositionsLimitter)->GetNode();
  // Scale and position are set after the item is made, and are relative to its parent.
  item->SetLocalScale(localScale);
  item->SetLocalPosition(localPosition);
}

}  // namespace Location
