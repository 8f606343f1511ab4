/*
 * Both ways of dressing a doll end in Dress and differ only in where the character and the outfit
 * come from. The doll must carry the skeleton initializer and the skin setter.
 */
#include "minigames/shared/game_doll.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "framework/scenes/character_transfer_info.h"

namespace GameDoll {
namespace {

void Dress(Ref<Node> doll, Character character, CharacterSkin outfit, const Manner& manner) {
  doll->Get<SkeletonAnimationInitializer>()->Initialize(character);
  // The pose is put into the outfit before the outfit goes to the skin setter; later it would miss
  // the doll.
  CharacterSkinExtensions::ChangeStandingTo(outfit, manner.pose);
  doll->Get<SkinVariantSetter>()->SetSkinVariant(character, outfit, manner.props);
}

}  // namespace

void DressAsPlayer(Ref<Node> doll, const Manner& manner) {
  Dress(doll, CharacterTransferInfo::Character, *CharacterTransferInfo::SkinVariant, manner);
}

void DressAs(Ref<Node> doll, Character character, const Manner& manner) {
  Dress(doll, character, CharactersSkeletonDataAssetLoader::GetInitialSkin(character), manner);
}

Character RivalAmong(const std::vector<Character>& candidates) {
  // Of A, B and C, a player who is A meets C, and any other player meets A. An empty list throws
  // at at(0).
  return candidates.at(0) == CharacterTransferInfo::Character ? candidates.back() : candidates.front();
}

}  // namespace GameDoll
