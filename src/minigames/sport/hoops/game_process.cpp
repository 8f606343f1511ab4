/*
 * Sets up a race between two dolls and carries it from the preview to the prize. SceneInitializer
 * creates both dolls and the UI, then hands them to GameProcess, which moves on by callbacks: the
 * preview's end starts the player's walk, her arrival the countdown, its end the timer and the
 * enemy, and the timer's end the result. During the race each press is checked against the first
 * hoop in the player's row, and the scores kept by the dolls decide the end.
 */
#include "minigames/sport/hoops/game_process.h"

#include "engine/render/camera.h"
#include "framework/scenes/character_transfer_info.h"
#include "media/audio/audio_controller.h"
#include "minigames/shared/leaderboard_ending.h"

namespace Game::SportClub::Hoops::Scripts {

REGISTER(UI);
REGISTER(GameFactory);
REGISTER(GameProcess);
REGISTER(SceneInitializer);

namespace {

constexpr float kEnemyScale = 0.9f;  // her lane is further off
constexpr float kWalkSpeed = 3, kZoomSeconds = 1;
constexpr float kSecondsToResult = 1.5f, kSecondsToPanel = 2;
constexpr int kLeastReward = 10, kJumpsPerDiamond = 5, kMostPaidJumps = 100;
constexpr std::array kLossLines{"zumclub_13", "zumclub_14", "zumclub_15"};
constexpr std::array kWinLines{"zumclub_21", "zumclub_23", "zumclub_24"};

}  // namespace

void SceneInitializer::OnCreated() {
  const Ref<Character> player = InitializePlayer();
  // With enemies A and B, a player who is A meets B, and any other player meets A.
  const ::Character enemyType = _enemyCharacters[_enemyCharacters[0] == CharacterTransferInfo::Character ? 1 : 0];
  const Ref<Character> enemy = InitializeEnemy(enemyType);

  _cameraFollow->Target = player->GetNode();
  _hoopsFactory->Initialize(player->GetNode());
  for (const Ref<EndlessObject>& piece : _endlessObjects) piece->TrackingTarget = player->GetNode();

  const Ref<UI> ui = _gameFactory->CreateUI();
  ui->TimerView->SetTimerInfoProvider(_fixedUpdateTimer);
  ui->InputsSystem->Initialize(_gameProcess);
  _gameProcess->Initialize(player, enemy, enemyType, ui, _fixedUpdateTimer);
}

Ref<Character> SceneInitializer::InitializePlayer() {
  const Ref<Character> player = _gameFactory->CreateCharacter();
  player->Initialize(CharacterTransferInfo::Character, *CharacterTransferInfo::SkinVariant, Entities::Player, true);
  return player;
}

Ref<Character> SceneInitializer::InitializeEnemy(::Character enemyType) {
  const Ref<Character> enemy = _gameFactory->CreateCharacter();
  enemy->Initialize(enemyType, CharactersSkeletonDataAssetLoader::GetInitialSkin(enemyType), Entities::Enemy, false);
  enemy->GetNode()->SetPosition(_enemySpawnPoint->Position());
  enemy->GetNode()->SetLocalScale(kEnemyScale);
  return enemy;
}

void GameProcess::Initialize(Ref<Character> player, Ref<Character> enemy, ::Character enemyType, Ref<UI> ui,
                             Ref<FixedUpdateTimer> timer) {
  _player = player;
  _enemy = enemy;
  _ui = ui;
  _timer = timer;
  ui->InputsSystem->OnPressed.Add(this, &GameProcess::InputsSystem_OnPressed);
  ui->Countdown->OnComplete.Add(this, &GameProcess::Countdown_OnComplete);
  timer->OnCompleted.Add(this, &GameProcess::Timer_OnCompleted);
  _enemyGameProcess->Initialize(enemy, player->GetNode());
  _charactersPreview->Complete.Add(this, &GameProcess::CharactersPreview_OnComplete);
  // Comes after all the listeners are added, so that no stage can end before its handler is there.
  _charactersPreview->Activate(enemyType);
}

void GameProcess::CharactersPreview_OnComplete() {
  _player->MoveTo(_playerStartPoint->Position(), kWalkSpeed, {this, &GameProcess::OnArrived});
}

void GameProcess::OnArrived() {
  using namespace Game::Scripts::Common;
  // Nothing waits for the zoom: the panel and the countdown start along with it.
  Tween::Field(_camera, &Camera::half_height,
               CameraFitSpriteExtension::CalculateOrthographicSize(_fitSprite, FitType::Vertical), kZoomSeconds);
  _ui->InputPanel->Show();
  _ui->Countdown->Activate();
}

void GameProcess::Countdown_OnComplete() {
  _enemyGameProcess->Begin();
  _timer->Play();
  _ui->InputsSystem->ActivateFirstTutorial();
  AudioController::PlayVoice("zumclub_35");
}

void GameProcess::InputsSystem_OnPressed(int id) {
  // The hoop is held here because the removal below takes it off the queue before the jump uses
  // it. From then on CurrentID gives the next hoop, so the next press is judged against that one
  // even if the jump is not over.
  const Ref<Hoop> hoop = _hoopsFactory->GetCurrentHoop(kPlayerRow);
  if (id != hoop->ID) {
    _reactions.Say(Random::Pick(_wrongSounds));
    AudioController::PlaySound("SFX_color_button_jump_wrong_click");
    return;
  }
  _reactions.Say(Random::Pick(_correctSounds));
  AudioController::PlaySound("SFX_color_button_jump_click");
  _hoopsFactory->RemoveFirstHoopFromQueue(kPlayerRow);
  _player->JumpTo(hoop, {this, &GameProcess::UpdateScore});
}

void GameProcess::Timer_OnCompleted() {
  _ui->InputsSystem->Close();
  _ui->InputPanel->Hide();
  _enemyGameProcess->Stop();
  StartRoutine(ShowResult());
}

Routine GameProcess::ShowResult() {
  co_await Seconds(kSecondsToResult);
  // Read after the wait, so a score that changes in that second and a half still counts; a tie
  // goes to the player.
  const bool won = _player->Score >= _enemy->Score;
  _completeParticle->GetNode()->SetPosition((won ? _player : _enemy)->GetNode()->Position() + _characterParticleDiff);
  _completeParticle->Play();
  _player->ActivateFunAnimation();  // whoever has won: no child is to see her doll cry over a race
  _enemy->ActivateSadAnimation();
  VoicePlayer::PlayVoiceAsSolo(Random::Pick(won ? kWinLines : kLossLines));

  co_await Seconds(kSecondsToPanel);
  // The reward does not depend on winning: a score of 37 gives 10 + 37 / 5 = 17 by whole-number
  // division, and 100 or more gives the most, 30.
  const int reward = kLeastReward + std::min(_player->Score, kMostPaidJumps) / kJumpsPerDiamond;
  EndWithLeaderboard<HoopsScoreWinPanel>(_scoreService, {_player->Name(), _player->Score}, reward,
                                         Scenes::SportClubLocation);
}

}  // namespace Game::SportClub::Hoops::Scripts
