/*
 * Copies a card template under the factory's parent and initializes it in two steps, first what
 * all cards share, then what its own kind needs. The combined factory makes no card itself but
 * passes the request on by character.
 */
#include "hub/dolls/panel/character_factories.h"

#include "hub/dolls/panel/character_killer.h"

namespace Game::Characters_UI::Scripts {

REGISTER(CharacterFactory);
REGISTER(AvatarFactory);
REGISTER(MasterFactory);
REGISTER(CombinedCharacterFactory);

Ref<CharacterContainer> AvatarFactory::CreateCharacter(Character character, const CharacterSkin& characterSkin) {
  const Ref<AvatarContainer> card = MakeCopy(_avatarContainerPrefab, _parent);
  card->Initialize(character, characterSkin, _scrollRect, _dragParent);
  // Has to follow the call above: it gives the tap handler the character stored there, and the
  // handler reacts to taps only for an avatar.
  card->Initialize(_characterKiller);
  return card;
}

Ref<CharacterContainer> MasterFactory::CreateCharacter(Character character, const CharacterSkin& characterSkin) {
  const Ref<MasterContainer> card = MakeCopy(_masterContainerPrefab, _parent);
  card->Initialize(character, characterSkin, _scrollRect, _dragParent);
  card->Initialize(character);
  return card;
}

Ref<CharacterContainer> CombinedCharacterFactory::CreateCharacter(Character character,
                                                                  const CharacterSkin& characterSkin) {
  // Any character but Avatar counts as ready-made.
  if (character == Character::Avatar) return _avatarFactory->CreateCharacter(character, characterSkin);
  return _masterFactory->CreateCharacter(character, characterSkin);
}

}  // namespace Game::Characters_UI::Scripts
