/*
 * Joins the parts of each doll and connects them to her input. Dress has to come before
 * Initialize, because TakePlace may turn the doll, and turning her uses the skin that Dress gave
 * to the direction flipper. The player listens for the match's status herself, while the opponent
 * passes the status provider on to her AI input.
 */
#include "minigames/sport/soccer/teams.h"

namespace Game::SportClub::Soccer::Scripts {

REGISTER(Footballer);
REGISTER(Player);
REGISTER(Enemy);

void Footballer::Dress(Character character, CharacterSkin outfit) {
  // Comes first, so that the skin setter and the flipper both receive the outfit in its
  // three-quarter pose.
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::ThreeQuarters);
  _skeletonAnimationInitializer->Initialize(character);
  _skinVariantSetter->SetSkinVariant(character, outfit);
  _directionFlipper->Initialize(std::move(outfit));
}

void Footballer::TakePlace(Ref<IInputSystem> inputSystem, Ref<Collider> ground, Direction direction) {
  _soccerPlayer->Initialize(inputSystem, ground, direction);
  _playerPositionReset->Initialize(Position(), _soccerPlayer);
}

void Player::Initialize(Owned<CombinedInputSystem> combinedInputSystem, Ref<Collider> ground,
                        Ref<IGameStatusProvider> gameStatusProvider) {
  _combinedInputSystem = std::move(combinedInputSystem);
  TakePlace(_combinedInputSystem.get(), ground, Direction::Right);
  gameStatusProvider->OnChanged.Add(this, &Player::GameStatusProvider_OnChanged);
}

void Player::GameStatusProvider_OnChanged(GameStatus status) {
  // None and Completed change nothing here, so controls that were on stay on when the match
  // completes.
  if (status == GameStatus::Running) _combinedInputSystem->IsActive = true;
  if (status == GameStatus::Paused) {
    _combinedInputSystem->IsActive = false;
    _playerPositionReset->SetEnabled(true);
  }
}

void Enemy::Initialize(Ref<Collider> ground, AiModule::AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                       std::shared_ptr<const IDifficultyProvider> difficultyProvider) {
  _aiInputSystem->Initialize(std::move(aiTargets), gameStatusProvider, _playerPositionReset,
                             std::move(difficultyProvider));
  TakePlace(_aiInputSystem, ground, Direction::Left);
}

}  // namespace Game::SportClub::Soccer::Scripts
