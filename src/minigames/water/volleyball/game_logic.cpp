/*
 * Drives the match from one serve to the next. The end of the countdown frees the dolls and spawns
 * the ball; its touching the ground starts SettlePoint, which stops the dolls, lets them react and
 * counts the point. Then either the panel opens or the dolls run back and the countdown starts
 * again. The flag _inGame ties these steps together, so that a rally gives one point.
 */
#include "minigames/water/volleyball/game_logic.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "services/ads/ads_manager.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr std::array _winnerSounds{"zumclub_21", "zumclub_23", "zumclub_24"};
constexpr std::array _looserSounds{"zumclub_12", "zumclub_13", "zumclub_14", "zumclub_15"};
constexpr int kWinReward = 30, kLossReward = 10;
constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER(Score);
REGISTER(VictoryChecker);
REGISTER(GameLogic);

void Score::AddPointsTo(VolleyballEntities goalCreator) {
  // Two loops make one blink: up to full in the first second, back in the next.
  Tween::Fade(_canvasGroup, 1, kBlinkSeconds).Loops(2, Loop::BackAndForth);
  ++(goalCreator == VolleyballEntities::Player ? _playerScore : _enemyScore);
  _playerScoreText->text = std::to_string(_playerScore);
  _enemyScoreText->text = std::to_string(_enemyScore);
}

bool VictoryChecker::TryToCheckWinner(VolleyballEntities goalCreator) {
  // The point goes in before the totals are read. They grow by one at a time, so the test for
  // equality can't leap the goal: at 2-2 with a goal of 3, the player's point gives 3-2, a win and
  // 30 diamonds, while the opponent's gives 2-3 and 10.
  _score->AddPointsTo(goalCreator);
  const bool won = _score->PlayerScore() == _scoreForComplete;
  if (!won && _score->EnemyScore() != _scoreForComplete) return false;
  const int reward = won ? kWinReward : kLossReward;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  WinPanelFactory::CreateWinPanel(won ? VolleyballWinPanel::StaticClass() : VolleyballLosePanel::StaticClass(),
                                  Scenes::WaterClubLocation, reward);
  return true;
}

void GameLogic::Initialize(Ref<Countdown> countdown, Ref<Ball> ball, Side player, Side enemy) {
  _countdown = countdown;
  // Must be filled before StopDolls, which walks it. The player goes first, as SettlePoint counts
  // on index 0 being hers.
  _sides = {player, enemy};
  StopDolls();
  _charactersPreview->Complete.Add(countdown, &Countdown::Activate);
  countdown->OnComplete.Add(this, &GameLogic::Countdown_OnComplete);
  ball->OnGround.Add(this, &GameLogic::Ball_OnGround);
}

void GameLogic::StopDolls() {
  for (const Side& side : _sides) side.doll->Get<InputSystemToMovementCommand>()->PauseAndStopMovement();
}

void GameLogic::Countdown_OnComplete() {
  AdsManager::ShowSmallBanner(BannerPosition::BottomCenter);
  _inGame = true;
  for (const Side& side : _sides) side.doll->Get<InputSystemToMovementCommand>()->Enable();
  _ballController->SpawnBall();
  // The exchange gives the old value, so the line is heard at the first serve and skipped at later
  // ones.
  if (!std::exchange(_speakerIsPlayed, true)) VoicePlayer::PlayVoiceAsSolo("zumclub_86");
}

void GameLogic::Ball_OnGround(VolleyballEntities goalCreator) {
  // The first touch of the ground clears the flag, so further bounces before the next serve score
  // nothing.
  if (std::exchange(_inGame, false)) StartRoutine(SettlePoint(goalCreator));
}

Routine GameLogic::SettlePoint(VolleyballEntities goalCreator) {
  const bool ours = goalCreator == VolleyballEntities::Player;
  // Comes before the reactions, because it puts both dolls into idle and would cut them off.
  StopDolls();
  // A bool serves as the index. If the point is ours, !ours is 0 and the player rejoices while
  // side 1 is sad; if not, the two swap.
  _sides[!ours].doll->Get<CharacterStateMachine>()->Enter<FunState>();
  _sides[ours].doll->Get<CharacterStateMachine>()->Enter<SadState>();
  AudioController::PlaySound(ours ? "sfx_goal_2" : "sfx_loss_ball");
  // The point is counted after the line has been spoken, so the panel or the next countdown
  // doesn't break in on it.
  co_await VoicePlayer::PlayVoiceAsSolo(ours ? Random::Pick(_winnerSounds) : Random::Pick(_looserSounds));
  if (_victoryChecker->TryToCheckWinner(goalCreator)) co_return;
  for (const Side& side : _sides) side.doll->Get<PositionReset>()->EnableReset(side.spawnPoint);
  _countdown->Activate();
}

}  // namespace Game::WaterClub::Volleyball::Scripts
