/*
 * Runs the match as a cycle. BeginGame starts the countdown, whose end sets the status to Running,
 * drops the ball and starts the clock; a goal pauses the match, and the end of its voice line
 * calls BeginGame again. The target score or the end of the clock leads to CompleteGame instead.
 * Status changes go out through OnChanged, which the on-screen controls follow.
 */
#include "minigames/sport/soccer/game_logic.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

constexpr int kWinReward = 30, kLossReward = 10;
constexpr Vec3 kDropPoint{0, 3, 0};
constexpr float kDifficultyStep = 0.1f;
constexpr float kFirstHintDelay = 0.5f, kSecondHintDelay = 2;
constexpr std::array _goalToEnemyGateVoices{"zumclub_20", "zumclub_21", "zumclub_22"};
constexpr std::array _goalToPlayerGateVoices{"zumclub_11", "zumclub_12", "zumclub_13"};
constexpr std::array kWinVoices{"zumclub_23", "zumclub_24"};
constexpr std::array kLossVoices{"zumclub_13", "zumclub_14", "zumclub_15"};

template <class Panel>
void Reward(int diamonds, std::string_view voice) {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(diamonds);
  VoicePlayer::PlayVoiceAsSolo(voice);
  WinPanelFactory::CreateWinPanel<Panel>(Scenes::SportClubLocation, diamonds);
}

}  // namespace

REGISTER(GameLogic);

void GameLogic::Initialize(const std::vector<Ref<SoccerGoal>>& goalRegistrators, Ref<UI> hud,
                           Ref<FixedUpdateTimer> timer, Ref<Ball> ball,
                           std::shared_ptr<GameDifficulty> gameDifficulty) {
  for (const Ref<IGoalRegistrator> goal : goalRegistrators)
    goal->OnGoalRegistered.Add(this, &GameLogic::GoalRegistrator_OnGoalRegistered);
  _score = hud->UiScore;
  _countdown = hud->Countdown;
  _buttonsHighlighter = hud->ButtonsHighlighter;
  _timer = timer;
  _ball = ball;
  _gameDifficulty = std::move(gameDifficulty);
  _countdown->OnComplete.Add(this, &GameLogic::Countdown_OnComplete);
  _timer->OnCompleted.Add(this, &GameLogic::CompleteGame);
  SetStatus(GameStatus::Paused);
}

void GameLogic::SetStatus(Scripts::GameStatus status) {
  // The new status is stored before the event is raised, so a listener that asks GameStatus() gets
  // the new value. Setting the same status again raises nothing.
  if (std::exchange(_gameStatus, status) != status) OnChanged(status);
}

void GameLogic::Countdown_OnComplete() {
  SetStatus(GameStatus::Running);
  _ball->RespawnAt(kDropPoint);
  // Activated only after it has been moved, so that it does not reappear in the goal where it was
  // switched off.
  _ball->GetNode()->Activate();
  _timer->Play();
  // The exchange lets only the first kick-off explain the controls; those after later goals skip
  // it.
  if (!std::exchange(_speakerWasPlayed, true)) StartRoutine(ExplainControls());
}

Routine GameLogic::ExplainControls() {
  AudioController::PlaySound("zumclub_40", StreamGroup::VOICE);
  co_await Seconds(kFirstHintDelay);
  _buttonsHighlighter->HighlightLeftButtons();
  co_await Seconds(kSecondHintDelay);
  _buttonsHighlighter->HighlightRightButtons();
}

void GameLogic::GoalRegistrator_OnGoalRegistered(Entities gateOwner) {
  // Goals count only during play, so a ball that registers again after the pause adds nothing.
  if (_gameStatus != GameStatus::Running) return;
  _ball->GetNode()->Deactivate();
  _goalEffector->PlayBallHitParticle(_ball->Position());
  // The event names the owner of the gate that was hit, so the point goes to the other side.
  const bool by_player = gateOwner == Entities::Enemy;
  CountGoal(by_player);
  const PlayingSound comment =
      VoicePlayer::PlayVoiceAsSolo(Random::Pick(by_player ? _goalToEnemyGateVoices : _goalToPlayerGateVoices));
  AudioController::PlaySound(AudioMaterials::GOAL);
  // Equality is enough, since scores start at 0 and rise by one: with a target of 5, 4:4 plays on
  // and the next goal ends the match. Returning here also leaves out the BeginGame hook below, so
  // no new countdown follows.
  if (std::max(_score->PlayerScore(), _score->EnemyScore()) == _targetScore) return CompleteGame();

  _timer->SetPause(true);
  SetStatus(GameStatus::Paused);
  comment.OnComplete({this, &GameLogic::BeginGame});
}

void GameLogic::CountGoal(bool by_player) {
  // The opponent adapts to the score: from 0.5, a goal by the player asks for 0.6 and one against
  // for 0.4.
  _gameDifficulty->SetDifficulty(_gameDifficulty->Difficulty() + (by_player ? kDifficultyStep : -kDifficultyStep));
  if (by_player) {
    _score->SetPlayerScore(_score->PlayerScore() + 1);
    _goalEffector->PlayPlayerWinParticles();
  } else {
    _score->SetEnemyScore(_score->EnemyScore() + 1);
    _goalEffector->PlayEnemyWinParticles();
  }
}

void GameLogic::CompleteGame() {
  _timer->SetPause(true);
  SetStatus(GameStatus::Completed);
  // The strict comparison sends a 2:2 to the winning branch, with 30 diamonds.
  if (_score->PlayerScore() < _score->EnemyScore()) {
    Reward<SoccerLosePanel>(kLossReward, Random::Pick(kLossVoices));
  } else {
    Reward<SoccerWinPanel>(kWinReward, Random::Pick(kWinVoices));
  }
}

}  // namespace Game::SportClub::Soccer::Scripts
