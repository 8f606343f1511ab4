// The match: a countdown before each serve, a rally, a word on the point, and a panel for the first to reach three.
#pragma once

#include "engine/ui/label.h"
#include "gameflow/rounds/characters_preview.h"
#include "gameflow/rounds/countdown.h"
#include "minigames/water/volleyball/ball_controller.h"

namespace Game::WaterClub::Volleyball::Scripts {

class Score : public Component {
 public:
  AUTHORED(Score, Component, _canvasGroup, _playerScoreText, _enemyScoreText);

  int PlayerScore() const { return _playerScore; }
  int EnemyScore() const { return _enemyScore; }
  void AddPointsTo(VolleyballEntities goalCreator);

 private:
  Ref<AlphaGroup> _canvasGroup;
  Ref<Label> _playerScoreText, _enemyScoreText;
  int _playerScore = 0, _enemyScore = 0;
};

class VictoryChecker : public Component {
 public:
  AUTHORED(VictoryChecker, Component, _scoreForComplete);

  void Initialize(Ref<Score> score) { _score = score; }
  // Counts the point. If it was the last, pays, opens the panel and gives true.
  bool TryToCheckWinner(VolleyballEntities goalCreator);

 private:
  int _scoreForComplete = 3;
  Ref<Score> _score;
};

class GameLogic : public Component {
 public:
  AUTHORED(GameLogic, Component, _charactersPreview, _ballController, _victoryChecker);

  struct Side {
    Ref<Node> doll, spawnPoint;
  };

  void Initialize(Ref<Countdown> countdown, Ref<Ball> ball, Side player, Side enemy);
  void BeginGame(Character enemy) { _charactersPreview->Activate(enemy); }

 private:
  void Countdown_OnComplete();
  void Ball_OnGround(VolleyballEntities goalCreator);
  Routine SettlePoint(VolleyballEntities goalCreator);
  void StopDolls();

  Ref<CharactersPreview> _charactersPreview;
  Ref<BallController> _ballController;
  Ref<VictoryChecker> _victoryChecker;
  Ref<Countdown> _countdown;
  std::array<Side, 2> _sides;  // by VolleyballEntities
  bool _inGame = false, _speakerIsPlayed = false;
};

}  // namespace Game::WaterClub::Volleyball::Scripts
