// The match: kick-offs, goals, the clock and the reward. A draw counts as a win.
#pragma once

#include "minigames/sport/soccer/hud.h"
#include "minigames/sport/soccer/pitch.h"

namespace Game::SportClub::Soccer::Scripts {

// Initialize has to come before BeginGame, as it supplies the countdown and hooks its completion.
class GameLogic : public Component, public IGameStatusProvider {
 public:
  AUTHORED(GameLogic, Component, _targetScore, _goalEffector);

  void Initialize(const std::vector<Ref<SoccerGoal>>& goalRegistrators, Ref<UI> hud, Ref<FixedUpdateTimer> timer,
                  Ref<Ball> ball, std::shared_ptr<GameDifficulty> gameDifficulty);
  // Only starts the countdown; the status turns to Running when that completes.
  void BeginGame() { _countdown->Activate(); }
  void CompleteGame();
  // Inside the class this method hides the enum of the same name, hence the Scripts:: on the
  // types.
  Scripts::GameStatus GameStatus() const override { return _gameStatus; }

 private:
  void SetStatus(Scripts::GameStatus status);
  void Countdown_OnComplete();
  void GoalRegistrator_OnGoalRegistered(Entities gateOwner);
  void CountGoal(bool by_player);
  Routine ExplainControls();

  int _targetScore = 5;
  Ref<GoalEffector> _goalEffector;

  Ref<IScore> _score;
  Ref<FixedUpdateTimer> _timer;
  Ref<Ball> _ball;
  Ref<Countdown> _countdown;
  Ref<ButtonsHighlighter> _buttonsHighlighter;
  // None differs from the Paused that Initialize sets, so that first change is announced as well.
  Scripts::GameStatus _gameStatus = Scripts::GameStatus::None;
  std::shared_ptr<GameDifficulty> _gameDifficulty;
  bool _speakerWasPlayed = false;
};

}  // namespace Game::SportClub::Soccer::Scripts
