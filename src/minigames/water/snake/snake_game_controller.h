// The course of a Snake game: the choice of a mode, the countdown, the jump into the pool, and how it ends.
#pragma once

#include "engine/ui/button.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "minigames/water/snake/cameras.h"
#include "minigames/water/snake/hud.h"

namespace VuvuZedu::Snake {

NAMED_ENUM(GameType, ScoreByTime, PlayWithComputer, DeadMatch, ScoreGame);

struct Result {
  std::string Name;
  int Score = 0;  // the tail's length, which is one more than its lifebuoys
  int Time = 0;
};

class ChooseType : public Component {
 public:
  AUTHORED(ChooseType, Component, _gameType, _lock);

  GameType Type() const { return _gameType; }
  void Lock();

  Event<GameType> OnSelected;

 private:
  void OnCreated() override { Get<Button>()->clicked.Add(this, &ChooseType::Selected); }
  void Selected();

  GameType _gameType{};
  Ref<Node> _lock;
};

// Enters a won game in its mode's leaderboard, pays for it and opens the panel.
class SaveResult : public Component {
 public:
  AUTHORED(SaveResult, Component);

  void Save(GameType gameType, const Result& result) const;
};

class SnakeGameController : public Component {
 public:
  AUTHORED(SnakeGameController, Component, _opponent, _camera, _mapCamera, _playersSpawnHandler, _objectSpawner,
           _countObjectInStart, _scoreTable, _timer, _countPanel, _canvas, _chooseTypes, _saveResult, _bordersActivator,
           _miniMap, _joystic, _countdown, _snakeTutorial, _timeToShowWinPanel);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void InitializeGame(GameType gameType);
  void Init();
  void SelectGameType();
  void StartRace();
  void StartScoreGame();
  void StartAgainstBots();
  bool IsTutorialAt(int step) const;
  void SecondCheck();

  void CheckIfPlayerLoose(Ref<BasePlayer> basePlayer);
  void ShowLoosePanel();
  void ShowWinPanel();

  Character _player{}, _opponent{};
  Ref<ObserverCamera> _camera, _mapCamera;
  Ref<PlayersSpawnerHandler> _playersSpawnHandler;
  Ref<ObjectSpawner> _objectSpawner;
  int _countObjectInStart = 20;
  Ref<ScoreTable> _scoreTable;
  Ref<Timer> _timer;
  Ref<CountPanel> _countPanel;
  Ref<Node> _canvas, _miniMap, _joystic;
  std::vector<Ref<ChooseType>> _chooseTypes;
  Ref<SaveResult> _saveResult;
  Ref<BordersActivator> _bordersActivator;
  Ref<Countdown> _countdown;
  Ref<TutorialBase> _snakeTutorial;
  float _timeToShowWinPanel = 2.5f;  // real seconds

  GameType _currentGameType{};
  Ref<Player> _youPlayer;
  bool _win = false;  // the game is decided, either way
  RoutineHandle _startroutine;
};

}  // namespace VuvuZedu::Snake
