// The cards of the doll panel: the club's ready-made dolls, then the player's own. It keeps on show exactly those whose
// dolls are not in the club.
#pragma once

#include "engine/ui/layout.h"
#include "hub/dolls/panel/character_factories.h"
#include "hub/dolls/spawning/modified_characters_factory.h"
#include "model/location_type.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

// Puts the doll of a dropped card into the club, by the spawn point nearest to the finger.
class DollMover : public Component {
 public:
  AUTHORED(DollMover, Component);

  void Initialize(Ref<ModifiedCharactersFactory> factory) { _modifiedCharactersFactory = factory; }
  void CreateCharacterInLocation(Character character, int skinID, Vec2 screenPosition);

 private:
  Ref<ModifiedCharactersFactory> _modifiedCharactersFactory;
};

}  // namespace Location

namespace Game::Characters_UI::Scripts {

// The backdrop behind the ready-made dolls' cards.
class MastersBackground : public Component {
 public:
  AUTHORED(MastersBackground, Component, _horizontalLayoutGroup, _masterContainerWidth);

  void Fill(int mastersCount);

 private:
  Ref<Layout> _horizontalLayoutGroup;
  float _masterContainerWidth = 0;
};

}  // namespace Game::Characters_UI::Scripts

namespace Game::BottomPanel {

class LoadDollManager : public Subscriber {
 public:
  AUTHORED(LoadDollManager, Subscriber, _characterFactory, _mastersBackground, _dollMover);
  using Card = Characters_UI::Scripts::CharacterContainer;

  void Initialize(LocationType locationType);
  void CreateNewCharacter(Character character, const CharacterSkin& characterSkin);
  void Remove(Ref<Card> card);
  const std::vector<Ref<Card>>& Characters() const { return _characters; }

 private:
  using Doll = Ref<Location::PersonageController>;

  void OnEnabled() override;
  void LoadMasters(LocationType locationType);
  void LoadAvatars();
  void CharacterContainer_OnDragEnd(Ref<Card> card, Vec2 screenPosition);
  void ReturnDollToPanel(Doll doll) { ShowCard(doll, true); }
  void ModifiedCharactersFactory_OnCharacterCreated(Doll doll) { ShowCard(doll, false); }
  void ShowCard(Doll doll, bool show);
  void UpdateMastersBackground();

  Ref<Characters_UI::Scripts::CombinedCharacterFactory> _characterFactory;
  Ref<Characters_UI::Scripts::MastersBackground> _mastersBackground;
  Ref<Location::DollMover> _dollMover;
  std::vector<Ref<Card>> _characters;
  Vec3 _scaleFactor{1};  // of a dragged figure
};

}  // namespace Game::BottomPanel
