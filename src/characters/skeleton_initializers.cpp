/*
 * Puts a doll's skeleton data on a skeleton in the world or in a canvas, and in the world then
 * runs the authored follow-up steps. DollLook works beside this: it poses a doll's initial outfit
 * and hands it to SkinVariantSetter.
 */
#include "characters/skeleton_initializers.h"

#include "characters/character_config.h"
#include "characters/skin_parts.h"

REGISTER(SkeletonPostInitializer);
REGISTER(SkeletonAnimationInitializer);
REGISTER(ShadowDisabler);
REGISTER(SkeletonGraphicInitializer);
REGISTER(DollLook);

void SkeletonAnimationInitializer::Initialize(::Character character) {
  // Stored before the steps run, because ShadowDisabler asks for it through Character().
  _character = character;
  _skeletonAnimation->SetData(CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(character));
  for (const Ref<SkeletonPostInitializer>& step : _postInitializers) step->Initialize();
}

void ShadowDisabler::Initialize() {
  const bool is_avatar = Get<SkeletonAnimationInitializer>()->Character() == Character::Avatar;
  // Avatar uses the authored range; for the others "shoulder_Rt" is the first slot that still
  // shows.
  const auto [first, until] = is_avatar ? _avatarParts : SlotRange{"shadow", "shoulder_Rt"};
  Get<Skeleton>()->HideSlots(first, until);
}

void SkeletonGraphicInitializer::Initialize(Character character) {
  _skeletonGraphic->SetData(CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(character));
}

void DollLook::Show(Character character) {
  _character = character;
  CharacterSkin outfit = CharactersSkeletonDataAssetLoader::GetInitialSkin(character);
  Get<SkinVariantSetter>()->SetSkinVariant(character, CharacterSkinExtensions::ChangeStandingTo(outfit, _pose));
}
