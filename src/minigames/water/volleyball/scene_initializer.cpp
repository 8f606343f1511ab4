/*
 * Builds the scene on the first frame and wires its parts together. Court, ball and interface are
 * copied from templates, the dolls are placed at the court's spawn points, and the controllers
 * receive references to these copies. The match is started last, when everything it reaches is
 * set. PlayerPreview is separate and only moves the camera.
 */
#include "minigames/water/volleyball/scene_initializer.h"

#include "minigames/shared/game_doll.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr float kWaterLevel = -1.85f;

}  // namespace

REGISTER(Environment);
REGISTER(UI);
REGISTER(Player);
REGISTER(Enemy);
REGISTER(GameFactory);
REGISTER(SceneInitializer);
REGISTER(PlayerPreview);

void Player::Initialize(Ref<IInputSystem> inputSystem, Ref<Node> leftBorder, Ref<Node> rightBorder) {
  GameDoll::DressAsPlayer(_doll);
  // The command asks this source for a direction in each frame it is enabled, so it must be set
  // before play begins. The opponent's controller hands itself over when created.
  Get<InputSystemToMovementCommand>()->Initialize(inputSystem);
  Get<CharacterBorderCheck>()->Initialize(leftBorder, rightBorder);
}

void Enemy::Initialize(Character character) { GameDoll::DressAs(_doll, character); }

void SceneInitializer::OnFirstFrame() {
  const Ref<Ball> ball = _gameFactory->CreateBall();
  _gameFactory->CreateBallShadow()->Initialize(ball->GetNode(), kWaterLevel);
  const Ref<Environment> court = _gameFactory->CreateEnvironment();
  const Ref<UI> ui = _gameFactory->CreateUI();

  const Ref<CombinedInputSystem> input = GetNode()->Add<CombinedInputSystem>();
  // Buttons and keys feed one source, so the player can use either or both.
  input->inputSystems = {ui->uiInputSystem, _keyboardInputSystem};
  const Ref<Player> player = _gameFactory->CreatePlayer(court->PlayerSpawnPoint->Position());
  player->Initialize(input, court->PlayerLeftBorder, court->PlayerRightBorder);
  // Drawn once and used twice, so that the preview shows the same character as the doll on the
  // court.
  const Character rival = GameDoll::RivalAmong(_enemies);
  const Ref<Enemy> enemy = _gameFactory->CreateEnemy(court->EnemySpawnPoint->Position());
  enemy->Initialize(rival);

  _ballController->Initialize(ball, court->PlayerTargets, court->EnemyTargets, enemy->Get<EnemyMovementController>());
  _victoryChecker->Initialize(ui->score);
  _gameLogic->Initialize(ui->countdown, ball, {player->GetNode(), court->PlayerSpawnPoint},
                         {enemy->GetNode(), court->EnemySpawnPoint});
  // The preview leads to the countdown, and that to the serve, which needs the ball and the
  // opponent's controller given above.
  _gameLogic->BeginGame(rival);
}

void PlayerPreview::Activate() {
  const Ref<Camera> camera = Get<Camera>();
  // Read before the camera is moved: where it stands at the call is where it will end.
  const Vec3 targetPosition = GetNode()->Position();
  // Puts the close height in and keeps the old one as the goal. From 2 to a scene height of 5,
  // say, it widens in step with the move, as both tweens share duration and ease.
  const float targetOrtho = std::exchange(camera->half_height, _startOrtho);
  GetNode()->SetPosition(_startPosition);
  Tween::Move(GetNode(), targetPosition, _duration).Ease(_ease);
  Tween::Field(camera, &Camera::half_height, targetOrtho, _duration).Ease(_ease).Then(this, [this] { OnComplete(); });
}

}  // namespace Game::WaterClub::Volleyball::Scripts
