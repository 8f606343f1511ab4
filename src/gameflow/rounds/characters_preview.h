// The versus screen: the player's doll on one side, and on the other a portrait that rolls through the club's dolls
// and stops on the opponent. The template gameflow/versus.
#pragma once

#include "characters/character_config.h"

namespace engine {
class Canvas;
class Image;
class Label;
class UiSkeleton;
}  // namespace engine
class Fliper;
class SkinVariantSetter;

class CharactersPreview : public Component {
 public:
  AUTHORED(CharactersPreview, Component, _locationType, _characterSpriteConfigs, _characterNameText, _opponentImage,
           _opponentNameText, _skeletonGraphic, _skinSetter, _fliper, _canvas, _characterSwitchDelay, _speakerSounds,
           Complete);

  void Activate(Character opponent);  // a ready-made doll
  void Activate();                    // against any of the club's, who may be the player's twin

  Event<Character> Complete;  // with the opponent, once the screen has closed

 private:
  std::vector<Character> ClubDolls() const;
  void ShowPlayer();
  void ShowOpponent(Character character);
  Routine Roll(Character opponent);

  LocationType _locationType = LocationType::SPORT_CLUB;
  std::vector<Asset<CharacterSpriteConfig>> _characterSpriteConfigs;  // none means all the portraits
  Ref<Label> _characterNameText;
  Ref<Image> _opponentImage;
  Ref<Label> _opponentNameText;
  Ref<UiSkeleton> _skeletonGraphic;
  Ref<SkinVariantSetter> _skinSetter;
  Ref<Fliper> _fliper;
  Ref<Canvas> _canvas;
  float _characterSwitchDelay = 0.3f;
  std::vector<std::string> _speakerSounds{"zumclub_6", "zumclub_7"};
};
