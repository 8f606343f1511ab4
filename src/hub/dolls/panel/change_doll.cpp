/*
 * Rereads the list of dolls whenever one is created or removed and selects the last, while the
 * arrows step round the list in a ring. A step announces the doll through dollChanged and then
 * draws her head and number; a refresh only draws them. Initialize must have supplied the factory
 * before the first refresh.
 */
#include "hub/dolls/panel/change_doll.h"

#include "characters/character_config.h"

namespace Location {

REGISTER(ChangeAvatarVisualComponent);
REGISTER(ChangeDoll);

constexpr std::array kHeadSlots{Slot::Head, Slot::Hair, Slot::Eyes, Slot::Lips, Slot::Brows};

void ChangeAvatarVisualComponent::SetParams(Character type, CharacterSkin skin) {
  // Only an avatar is shown in the skin passed in; another character gets her initial one.
  if (type != Character::Avatar) skin = CharactersSkeletonDataAssetLoader::GetInitialSkin(type);
  CharacterSkinExtensions::ChangeStandingTo(skin, StandingPose::Front);
  std::vector<SkinSlot> head;
  // Just the head's slots are passed on, so the outfit stays out of the selector.
  for (Slot slot : kHeadSlots) head.emplace_back(slot, skin.GetSkinNameInSlot(slot));
  _skeletonGraphicInitializer->Initialize(type);
  _skinSetter->SetSkinVariant(type, {skin.ID(), skin.Name(), std::move(head)});
}

Event<Ref<PersonageController>>& ChangeDoll::dollChanged = ClubDolls::dollChanged;

void ChangeDoll::OnCreated() {
  left->clicked.Add(this, &ChangeDoll::LeftButton);
  right->clicked.Add(this, &ChangeDoll::RightButton);
  ModifiedCharactersFactory::OnCharacterCreated.Add(this, &ChangeDoll::UpdateCharactersIcons);
  ModifiedCharactersFactory::OnCharacterRemoved.Add(this, &ChangeDoll::UpdateCharactersIcons);
}

void ChangeDoll::GetActiveDolls() { activeDollsInReception = _modifiedCharactersFactory->ActiveDollsInLocation(); }

void ChangeDoll::ChangeVisual() {
  GetActiveDolls();
  index = std::max(static_cast<int>(activeDollsInReception.size()) - 1, 0);
  // With no doll to step through there is nothing to show: no empty face and no "0/0" in the corner.
  GetNode()->ActivateIf(!activeDollsInReception.empty());
  if (!activeDollsInReception.empty()) return ClickLogic();
  avatarVisual->DefaultVisual();
  ChangeText("0/0");
}

void ChangeDoll::Step(int step) {
  const int count = static_cast<int>(activeDollsInReception.size());
  if (count == 0) return;
  // Adding count keeps a left step from going below zero: with 3 dolls, index 0 gives (0 - 1 + 3)
  // % 3 = 2, the last. A step of 0 announces the current doll again.
  index = (index + step + count) % count;
  targetDoll = activeDollsInReception[index]->GetNode();
  dollChanged(activeDollsInReception[index]);
  ClickLogic();
}

void ChangeDoll::ClickLogic() {
  const Ref<PersonageController> doll = activeDollsInReception[index];
  avatarVisual->SetParams(doll->CharacterType(), *doll->SkinsController()->Skin());
  ChangeText(fmt::format("{}/{}", index + 1, activeDollsInReception.size()));
}

}  // namespace Location
