/*
 * Fills the versus screen and runs it to its end. Activate shows the player's doll and starts
 * Roll, which goes through the other dolls of the club, stops on the chosen opponent, hides the
 * node and raises Complete.
 */
#include "gameflow/rounds/characters_preview.h"

#include "characters/skin_parts.h"
#include "engine/animation/skeleton/ui_skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/scenes/character_transfer_info.h"
#include "media/audio/audio_controller.h"

REGISTER(CharactersPreview);

constexpr float kOpponentShownSeconds = 1;

void CharactersPreview::Activate(Character opponent) {
  // The portraits are loaded on the first activation and kept for later ones.
  if (_characterSpriteConfigs.empty())
    _characterSpriteConfigs = engine::Catalog::LoadFolder<CharacterSpriteConfig>("characters/portraits");
  GetNode()->Activate();
  _canvas->SetEnabled(true);
  ShowPlayer();
  StartRoutine(Roll(opponent));
  AudioController::PlayVoice(Random::Pick(_speakerSounds));
}

void CharactersPreview::Activate() {
  const std::vector<Character> dolls = ClubDolls();
  Activate(Random::Pick(dolls));
}

std::vector<Character> CharactersPreview::ClubDolls() const {
  std::vector<Character> dolls;
  for (const Asset<CharacterConfig>& config : CharactersSkeletonDataAssetLoader::Config()->CharacterConfigs) {
    if (config->LocationType == _locationType && config->Character != Character::Avatar)
      dolls.push_back(config->Character);
  }
  return dolls;
}

void CharactersPreview::ShowPlayer() {
  // The pose is changed on a local copy, so that the outfit in the transfer info keeps its own.
  CharacterSkin outfit = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::ThreeQuarters);
  _skeletonGraphic->SetData(CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(CharacterTransferInfo::Character));
  _skinSetter->SetSkinVariant(CharacterTransferInfo::Character, outfit);
  _fliper->Flip(outfit);
  _characterNameText->text = ShownName(outfit.Name());
}

void CharactersPreview::ShowOpponent(Character character) {
  // If several portraits match, the last one wins. If none does, the picture stays as it was while
  // the name still changes.
  for (const Asset<CharacterSpriteConfig>& portrait : _characterSpriteConfigs) {
    if (portrait->Character == character) _opponentImage->picture = portrait->Sprite;
  }
  _opponentNameText->text = ShownName(CharactersSkeletonDataAssetLoader::GetInitialSkin(character).Name());
}

Routine CharactersPreview::Roll(Character opponent) {
  std::vector<Character> others = ClubDolls();
  // The opponent is taken out so that its portrait turns up only at the stop, and the player's
  // doll is left out too. Each remaining entry is shown once, so five of them at a delay of 0.3
  // seconds roll for 1.5 seconds; with none left, the opponent appears at once.
  std::erase(others, opponent);
  std::erase(others, CharacterTransferInfo::Character);
  Random::Shuffle(others);
  for (const Character other : others) {
    ShowOpponent(other);
    AudioController::PlaySound("counter1");
    co_await Seconds(_characterSwitchDelay);
  }
  ShowOpponent(opponent);
  co_await Seconds(kOpponentShownSeconds);
  GetNode()->Deactivate();
  Complete(opponent);
}
