/*
 * Runs a shooting game against a bar that drains faster and faster. The countdown starts Begin,
 * right hits refill the bar and raise the score, and wrong ones lower both. Completed levels lead
 * to the next, but the game ends only when the bar is empty. End then stops play, registers the
 * score, pays and opens the panel.
 */
#include "minigames/water/watergun/game.h"

#include "framework/scenes/character_transfer_info.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "toolkit/shortcuts/enumerable_extensions.h"

namespace Game::WaterClub::WaterGun::Scripts {
namespace {

constexpr std::array _bombSpeaker{"zumclub_10", "zumclub_11", "zumclub_74", "zumclub_75"};
constexpr std::array _correctTargetSpeaker{"zumclub_20", "zumclub_22"};
constexpr std::array _winnerSounds{"zumclub_21", "zumclub_23", "zumclub_24"};
constexpr float _delayForReaction = 5;
constexpr float kPanelDelay = 2;
constexpr int kLeastReward = 10, kMostReward = 30;
const Vec3 kPopUpOffset(0, 4, 0);

}  // namespace

REGISTER(Game);
REGISTER(GameFactory);
REGISTER(SceneInitializer);

void SceneInitializer::OnFirstFrame() {
  const Ref<Environment> environment = _gameFactory->CreateEnvironment();
  const Ref<Gun> gun = _gameFactory->CreateGun();
  gun->Initialize(_camera);
  const Ref<UserInterface::UI> ui = _gameFactory->CreateUi();
  ui->Initialize(_camera);
  _game->Initialize(ui, gun, environment->Levels);
  // Subscribed after the game is initialized and before the countdown starts, so Begin finds its
  // levels ready and can't be missed.
  ui->countdown->OnComplete.Add(_game, &Game::Begin);
  ui->countdown->Activate();
}

void Game::Initialize(Ref<UserInterface::UI> ui, Ref<Gun> gun, std::vector<Ref<TargetsLevel>> targetsLevels) {
  _ui = ui;
  _gun = gun;
  _targetsLevels = std::move(targetsLevels);
  // Keeps the bar, the hitter and the gun still until the countdown is over.
  SetPlaying(false);
  for (const Ref<TargetsLevel>& level : _targetsLevels) {
    level->Initialize(_targetsFactory, this);
    level->OnCompleted.Add(this, &Game::NextLevel);
  }
}

void Game::Begin() {
  SetPlaying(true);
  // Needs at least one level, as at() throws on an empty list.
  _targetsLevels.at(_index)->ActivateLevel();
  AudioController::PlayVoice("zumclub_73");
}

void Game::SetPlaying(bool playing) {
  SetEnabled(playing);
  _hitter->SetEnabled(playing);
  playing ? _gun->Enable() : _gun->Disable();
}

void Game::NextLevel() { EnumerableExtensions::GetNext(_targetsLevels, _index)->ActivateLevel(); }

void Game::OnPhysicsStep() {
  // Added once per step without regard to the step's length, so a change of physics rate changes
  // how fast the game gets harder. From 0.05 with 0.001 more each time, the speed is 0.15 after
  // 100 steps.
  _progressDecreaseSpeed += _progressDecreaseSpeedAdditional;
  _progress -= kPhysicsStep * _progressDecreaseSpeed;
  _ui->progressBar->UpdateProgress(_progress);
  if (_progress <= 0) StartRoutine(End());
}

void Game::Handle(Vec3 position, TargetType targetType) {
  // Every type other than Default counts as a wrong hit.
  const bool correct = targetType == TargetType::Default;
  React(correct ? Random::Pick(_correctTargetSpeaker) : Random::Pick(_bombSpeaker));
  // Can't fall below zero: a wrong hit at 0 leaves 0.
  _score = std::max(0, _score + (correct ? 1 : -1));
  _ui->scoreView->SetScore(_score);
  // Kept between 0 and 1, so a hit on a nearly full bar saves nothing up: 0.95 plus 0.1 gives 1.
  // If a wrong hit empties it, the next physics step ends the game.
  _progress = Saturate(_progress + (correct ? _targetProgressValue : -_targetProgressValue));
  _ui->scoreHitEffector->Play(correct, position + kPopUpOffset);
  AudioController::PlaySound(correct ? "SFX_right_pair" : "SFX_wrong_pair");
}

void Game::React(std::string_view line) {
  // Lines that come during the delay are dropped, not queued. The delay also runs when the player
  // below stays silent because of another sound.
  if (!std::exchange(_isCanPlayReaction, false)) return;
  Tween::After(this, _delayForReaction, [this] { _isCanPlayReaction = true; });
  VoicePlayer::PlayVoiceIfSoundsNotPlaying(line);
}

Routine Game::End() {
  // Comes first, since it disables the component and so keeps later physics steps from starting
  // this routine again.
  SetPlaying(false);
  const ScoreService scores("WaterGun_Score", &ScoreContainerHandlers::LeaderboardGameScoreHandler);
  const Score score(CharacterTransferInfo::SkinVariant->Name(), _score);
  scores.RegisterScore(score);
  // Only the diamonds are limited; the score is registered as it is. A score of 4 pays 10, 22 pays
  // 22 and 45 pays 30.
  const int reward = Clamp(_score, kLeastReward, kMostReward);
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  VoicePlayer::PlayVoiceAsSolo(Random::Pick(_winnerSounds));
  // Score and reward are already booked here, so the pause delays just the panel.
  co_await Seconds(kPanelDelay);
  WinPanelFactory::CreateWinPanel<WaterGunWinPanel>(Scenes::WaterClubLocation, reward)->Initialize(scores, score);
}

}  // namespace Game::WaterClub::WaterGun::Scripts
