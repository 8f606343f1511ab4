/*
 * Runs a game of Snake from the choice of its type to the result panel. Control passes through the
 * events wired in OnCreated: a choice starts the countdown, its end creates the player, InPool
 * sets up the chosen type, and the timer, the spawner or a lost swimmer ends the game. The two
 * endings share the _win flag, which lets only the first one count. A win goes to a leaderboard
 * with a reward, while a loss brings a fixed consolation.
 */
#include "minigames/water/snake/snake_game_controller.h"

#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/scenes/character_transfer_info.h"
#include "gameflow/scores/score_service.h"
#include "media/audio/audio_controller.h"
#include "minigames/shared/leaderboard_ending.h"

namespace VuvuZedu::Snake {
namespace {

using enum GameType;
using QEL::DelayedCallHandler;

constexpr Scenes kClub = Scenes::WaterClubLocation;
constexpr char _countToWinkey[] = "SnakeCount";
constexpr int kFirstGoal = 5, kGoalStep = 5, kLastGoal = 20;
constexpr int kRaceSeconds = 60, kScoreGameSeconds = 120, kCrowd = 4;
constexpr int kConsolation = 10, kMostReward = 30;
constexpr int kSteerStep = 1, kCollectStep = 2;
constexpr float kTutorialTilt = 0.5f, kSecondsToGreeting = 0.4f;
constexpr std::array _failSounds{"zumclub_13", "zumclub_14", "zumclub_15"};
constexpr std::array _winSounds{"zumclub_23", "zumclub_24", "zumclub_21"};

const char* LeaderboardKey(GameType gameType) {
  // Indexed by the value of GameType, so the order here must follow the enumerators; at() throws
  // for a value beyond the last key.
  constexpr std::array kKeys{"Snake_Time_Score", "Snake_PlayWithBot_Score", "Snake_Multiplayer_Score",
                             "Snake_By_Score"};
  return kKeys.at(static_cast<size_t>(gameType));
}

// A missing goal gives 5, and so does a stored one outside 5 to 20.
int StoredGoal() {
  const int stored = Settings::GetInt(_countToWinkey, kFirstGoal);
  return stored >= kFirstGoal && stored <= kLastGoal ? stored : kFirstGoal;
}

void Console() {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kConsolation);
  WinPanelFactory::CreateWinPanel<SnakeLosePanel>(kClub, kConsolation);
}

}  // namespace

REGISTER(ChooseType);
REGISTER(SaveResult);
REGISTER(SnakeGameController);

void ChooseType::Lock() {
  Get<Button>()->SetInteractive(false);
  _lock->Activate();
}

void ChooseType::Selected() {
  AudioController::PlaySound("SFX_club_button_click");
  OnSelected(_gameType);
}

void SaveResult::Save(GameType gameType, const Result& result) const {
  // Caps the reward but not the result: in the types ranked by score, 42 pays 30 and still enters
  // the leaderboard as 42.
  const int reward = std::min(result.Score, kMostReward);
  if (gameType == ScoreByTime) {
    const ScoreService times(LeaderboardKey(gameType), &ScoreContainerHandlers::LeaderboardGameTimeScoreHandler);
    EndWithLeaderboard<SnakeTimeLeaderboardWinPanel>(times, {result.Name, result.Time}, reward, kClub);
  } else {
    const ScoreService scores(LeaderboardKey(gameType), &ScoreContainerHandlers::LeaderboardGameScoreHandler);
    EndWithLeaderboard<SnakeScoreLeaderboardWinPanel>(scores, {result.Name, result.Score}, reward, kClub);
  }
}

void SnakeGameController::OnCreated() {
  _playersSpawnHandler->Loose.Add(this, &SnakeGameController::CheckIfPlayerLoose);
  _playersSpawnHandler->InPool.Add(this, &SnakeGameController::SelectGameType);
  _timer->TimeIsOver.Add(this, &SnakeGameController::ShowLoosePanel);
  _objectSpawner->CollectAllObjects.Add(this, &SnakeGameController::ShowWinPanel);
  _countdown->OnComplete.Add(this, &SnakeGameController::Init);
  _countPanel->Added.Add(this, &SnakeGameController::SecondCheck);
  for (const Ref<ChooseType>& choice : _chooseTypes) choice->OnSelected.Add(this, &SnakeGameController::InitializeGame);
}

void SnakeGameController::OnFirstFrame() {
  // The handle is kept so that InitializeGame can stop the greeting when a type is chosen before
  // it starts.
  _startroutine =
      DelayedCallHandler::DelayedCall({this, [] { AudioController::PlayVoice("zumclub_76"); }}, kSecondsToGreeting);
  _snakeTutorial->Init();
  if (!_snakeTutorial->IsTutorialActive()) return;
  // Only the race teaches steering; in the others she would wait for ever.
  for (const Ref<ChooseType>& choice : _chooseTypes) {
    if (choice->Type() != ScoreByTime) choice->Lock();
  }
}

void SnakeGameController::InitializeGame(GameType gameType) {
  _canvas->Deactivate();  // at once, so that there is no second choice during the countdown
  _startroutine.Stop();
  if (_snakeTutorial->IsTutorialActive()) _snakeTutorial->Stop();
  // Only the race takes its count from the stored goal; the other types start with the count the
  // field already holds.
  if (gameType == ScoreByTime) _countObjectInStart = StoredGoal();
  _objectSpawner->Init(_countObjectInStart);
  _camera->MoveToStartPosition();
  _currentGameType = gameType;
  _countdown->Activate();
}

void SnakeGameController::Init() {
  _player = CharacterTransferInfo::Character;
  // InPool must not be raised before this assignment is done, since SelectGameType reads
  // _youPlayer.
  _youPlayer = _playersSpawnHandler->CreatePlayer(_player, _snakeTutorial->IsTutorialActive());
  _youPlayer->AddtoTail.Add(_countPanel, &CountPanel::ChangeText);
}

void SnakeGameController::SelectGameType() {
  for (const Ref<ObserverCamera>& camera : {_camera, _mapCamera}) {
    camera->Init(_youPlayer->GetNode());
    camera->ChangeMinY();
  }
  _bordersActivator->Activate(true);
  _miniMap->Activate();
  _joystic->Activate();
  // The race has a fixed number to collect, and emptying the pool wins it, so nothing may be
  // refilled there.
  _objectSpawner->IsNeedSwpawn(_currentGameType != ScoreByTime);
  switch (_currentGameType) {
    case ScoreByTime:
      StartRace();
      break;
    case ScoreGame:
      StartScoreGame();
      break;
    case PlayWithComputer:
    case DeadMatch:
      StartAgainstBots();
      break;
  }
  // Comes after the setup of the type, so that her first pickup finds its panel ready.
  _youPlayer->ActivateCollider(true);
}

void SnakeGameController::StartRace() {
  _youPlayer->IsFailByHitTail = true;
  _countPanel->InitSlider(_countObjectInStart);
  const auto warn = [this] {
    if (!_win) AudioController::PlayVoice("zumclub_98");
  };
  AudioController::PlayVoice("zumclub_97").OnComplete({this, warn});
  // In the tutorial the clock waits: OnFrame starts it once she has steered.
  _snakeTutorial->IsTutorialActive() ? _snakeTutorial->NextStep() : _timer->InitializeTimer(kRaceSeconds);
}

void SnakeGameController::StartScoreGame() {
  _youPlayer->IsFailByHitTail = true;
  _countPanel->InitCounter();
  _timer->InitializeTimer(kScoreGameSeconds);
}

void SnakeGameController::StartAgainstBots() {
  _timer->InitializeGameTime();
  if (_currentGameType == DeadMatch) {
    _playersSpawnHandler->CreateBots(kCrowd);
  } else {
    // A twin would count as the player herself.
    _playersSpawnHandler->CreateBot(_opponent == _player ? _playersSpawnHandler->GetFreeCharacter() : _opponent);
    AudioController::PlayVoice("zumclub_78");
  }
  // Comes after the bots are made, since the table adds lines only for the players it is given
  // here.
  _scoreTable->Init(_playersSpawnHandler->Players());
}

bool SnakeGameController::IsTutorialAt(int step) const {
  return _snakeTutorial->CurrentStepIndex() == step && _snakeTutorial->IsTutorialActive();
}

void SnakeGameController::OnFrame() {
  // The step is tested first because _youPlayer is not set until the countdown ends. A direction
  // with x of 0.5 or more passes; steering left or straight up does not.
  if (!IsTutorialAt(kSteerStep) || _youPlayer->PlayerMoving->Direction().x < kTutorialTilt) return;
  _snakeTutorial->NextStep();
  _youPlayer->ActivateMoving();
  _timer->InitializeTimer(kRaceSeconds);
}

void SnakeGameController::SecondCheck() {
  if (IsTutorialAt(kCollectStep)) _snakeTutorial->NextStep();
}

void SnakeGameController::CheckIfPlayerLoose(Ref<BasePlayer> basePlayer) {
  if (basePlayer->Character == _player) {
    _camera->Stop();
    _timer->StopTimer();
    ShowLoosePanel();
  } else if (_playersSpawnHandler->Players().size() == 1) {
    // Counts on the loser having left Players() before Loose is raised: against four bots, the
    // fourth loss leaves only the player.
    ShowWinPanel();
  }
}

void SnakeGameController::ShowLoosePanel() {
  // The score game cannot be lost: whether time runs out or she is put out, it ends with her
  // score.
  if (_currentGameType == ScoreGame) return ShowWinPanel();
  // _win means that the game is over, whichever way it ended.
  if (std::exchange(_win, true)) return;
  if (IsTutorialAt(kCollectStep)) _snakeTutorial->Stop();
  AudioController::PlayVoice(Random::Pick(_failSounds));
  DelayedCallHandler::DelayedCall({this, Console}, _timeToShowWinPanel);
}

void SnakeGameController::ShowWinPanel() {
  if (std::exchange(_win, true)) return;
  _youPlayer->Stop();
  // A win raises the goal by 5 up to 20: 5 becomes 10, and 20 stays 20.
  if (_currentGameType == ScoreByTime) Settings::SetInt(_countToWinkey, std::min(StoredGoal() + kGoalStep, kLastGoal));
  AudioController::PlayVoice(Random::Pick(_winSounds));
  // Taken now and copied into the delayed call, so that nothing during the delay alters the
  // result.
  const Result result{_youPlayer->Name, _youPlayer->Scores(), _timer->StopTimer()};
  DelayedCallHandler::DelayedCall({this, [this, result] { _saveResult->Save(_currentGameType, result); }},
                                  _timeToShowWinPanel);
}

}  // namespace VuvuZedu::Snake
