// These make the cards of the doll panel.
#pragma once

#include "hub/dolls/panel/character_container.h"

namespace Game::Characters_UI::Scripts {

// CreateCharacter returns a new card with both its initializing steps done, so the caller need not
// know which kind it got.
class CharacterFactory : public Component {
 public:
  AUTHORED(CharacterFactory, Component, _dragParent);

  virtual Ref<CharacterContainer> CreateCharacter(Character character, const CharacterSkin& characterSkin) = 0;

 protected:
  Ref<Node> _dragParent;  // where a dragged figure hangs
};

// Makes the cards of dolls that can be deleted, and so also needs the killer.
class AvatarFactory : public CharacterFactory {
 public:
  AUTHORED(AvatarFactory, CharacterFactory, _avatarContainerPrefab, _characterKiller, _parent, _scrollRect);

  Ref<CharacterContainer> CreateCharacter(Character character, const CharacterSkin& characterSkin) override;

 private:
  Ref<AvatarContainer> _avatarContainerPrefab;
  // One killer is shared by all the cards made here.
  Ref<CharacterKiller> _characterKiller;
  Ref<Node> _parent;
  // Given to each card's drag manager, which passes flat drags on to it.
  Ref<ScrollView> _scrollRect;
};

// Its cards get the character a second time, for the component that handles buying her.
class MasterFactory : public CharacterFactory {
 public:
  AUTHORED(MasterFactory, CharacterFactory, _masterContainerPrefab, _parent, _scrollRect);

  Ref<CharacterContainer> CreateCharacter(Character character, const CharacterSkin& characterSkin) override;

 private:
  Ref<MasterContainer> _masterContainerPrefab;
  Ref<Node> _parent;
  Ref<ScrollView> _scrollRect;
};

// Lets a caller hold one factory for both kinds. The cards get their parent, scroll view and drag
// parent from the inner factory that makes them.
class CombinedCharacterFactory : public CharacterFactory {
 public:
  AUTHORED(CombinedCharacterFactory, CharacterFactory, _avatarFactory, _masterFactory);

  Ref<CharacterContainer> CreateCharacter(Character character, const CharacterSkin& characterSkin) override;

 private:
  Ref<AvatarFactory> _avatarFactory;
  Ref<MasterFactory> _masterFactory;
};

}  // namespace Game::Characters_UI::Scripts
