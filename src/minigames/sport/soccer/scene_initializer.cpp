/*
 * Builds the match in one pass: camera, pitch, ball, HUD, the two dolls, then the versus screen.
 * What is made early is handed to what comes later, so the pitch's ground collider reaches the
 * ball and both dolls, and one GameDifficulty is shared by the game logic and the opponent. Play
 * begins once the versus screen raises Complete.
 */
#include "minigames/sport/soccer/scene_initializer.h"

#include "engine/render/camera.h"
#include "framework/scenes/character_transfer_info.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

constexpr auto _enemyFirstCharacter = Character::Tess, _enemySecondCharacter = Character::Juno;
constexpr float kHalfPitch = 8.8f;  // both goals stay in view on a narrow screen

}  // namespace

REGISTER(GameFactory);
REGISTER(SceneInitializer);

void SceneInitializer::OnCreated() {
  // Half the view's width is half_height times the aspect, so a narrow view is enlarged until 8.8
  // units fit on each side of its middle: an aspect of 1.6 needs a half_height of 5.5. A larger
  // authored value is kept.
  _camera->half_height = std::max(_camera->half_height, kHalfPitch / _camera->Aspect());
  const auto gameDifficulty = std::make_shared<GameDifficulty>();
  const Ref<Environment> pitch = _gameFactory->CreateEnvironment();
  const Ref<Ball> ball = _gameFactory->CreateBall();
  ball->Initialize(pitch->GroundCollider);
  const Ref<UI> hud = _gameFactory->CreateUI();
  hud->UiInputSystem->Initialize(_gameLogic);
  hud->UiScore->Initialize(_fixedUpdateTimer);
  const Ref<Player> player = BringPlayer(*pitch, hud->UiInputSystem);
  _gameLogic->Initialize(pitch->SoccerGoals, hud, _fixedUpdateTimer, ball, gameDifficulty);
  BringOpponent(*pitch, ball, player, gameDifficulty);
}

Ref<Player> SceneInitializer::BringPlayer(const Environment& pitch, Ref<UiInputSystem> controls) {
  const Ref<Player> player = _gameFactory->CreatePlayerAt(pitch.PlayerStartPosition->Position());
  player->Dress(CharacterTransferInfo::Character, *CharacterTransferInfo::SkinVariant);
  const auto keyboard = Node::Create("StandaloneInputSystem")->Add<StandaloneInputSystem>();
  player->Initialize(MakeOwned<CombinedInputSystem>(std::vector<Ref<IInputSystem>>{controls, keyboard}),
                     pitch.GroundCollider, _gameLogic);
  return player;
}

void SceneInitializer::BringOpponent(const Environment& pitch, Ref<Ball> ball, Ref<Player> player,
                                     std::shared_ptr<const IDifficultyProvider> difficultyProvider) {
  // The opponent is never the player's own character: Tess meets Juno, and everyone else, Juno
  // included, meets Tess.
  const Character opponent =
      CharacterTransferInfo::Character == _enemyFirstCharacter ? _enemySecondCharacter : _enemyFirstCharacter;
  const Ref<Enemy> enemy = _gameFactory->CreateEnemyAt(pitch.EnemyStartPosition->Position());
  enemy->Dress(opponent, CharactersSkeletonDataAssetLoader::GetInitialSkin(opponent));
  enemy->Initialize(pitch.GroundCollider, {ball, player, pitch.Center->Position(), pitch.AIDefencePoint->Position()},
                    _gameLogic, std::move(difficultyProvider));

  const Ref<CharactersPreview> versus = MakeCopy(_charactersPreviewPrefab);
  // Subscribed before the node is activated and the preview started, so that a Complete raised
  // during either call still begins the game.
  versus->Complete.Add(this, [this](Character) { _gameLogic->BeginGame(); });
  versus->GetNode()->Activate();
  versus->Activate(opponent);
}

}  // namespace Game::SportClub::Soccer::Scripts
