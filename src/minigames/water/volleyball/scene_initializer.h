// Sets the match up from its templates.
#pragma once

#include "engine/render/camera.h"
#include "minigames/water/volleyball/game_logic.h"

namespace Game::WaterClub::Volleyball::Scripts {

// The court's marked places, set in the scene data and read by SceneInitializer, which hands them
// to the dolls and controllers.
class Environment : public Component {
 public:
  AUTHORED(Environment, Component, PlayerLeftBorder, PlayerRightBorder, PlayerTargets, EnemyTargets, PlayerSpawnPoint,
           EnemySpawnPoint);

  // Only their x counts. They bound the player's backward and forward runs; the opponent is given
  // none.
  Ref<Node> PlayerLeftBorder, PlayerRightBorder;
  std::vector<Ref<Node>> PlayerTargets, EnemyTargets;  // where that side's hits go, on the other half
  // Used twice: to place the dolls at the start and to call them back after a point that doesn't
  // end the match.
  Ref<Node> PlayerSpawnPoint, EnemySpawnPoint;
};

// Gathers the interface parts that others need: the buttons go to the combined input, the score to
// VictoryChecker and the countdown to GameLogic.
class UI : public Component {
 public:
  AUTHORED(UI, Component, uiInputSystem, score, countdown);

  Ref<UiInputSystem> uiInputSystem;
  Ref<Score> score;
  Ref<Countdown> countdown;
};

// Prepares the player's doll. The movement command and the border check must be there for
// Initialize to find.
class Player : public Component {
 public:
  AUTHORED(Player, Component, _doll);

  void Initialize(Ref<IInputSystem> inputSystem, Ref<Node> leftBorder, Ref<Node> rightBorder);

 private:
  // The node that gets dressed. The match moves this component's own node instead.
  Ref<Node> _doll;
};

// Needs just a character to dress as, since EnemyMovementController connects itself to the
// movement command.
class Enemy : public Component {
 public:
  AUTHORED(Enemy, Component, _doll);

  void Initialize(Character character);

 private:
  Ref<Node> _doll;
};

// Holds the templates. Each call makes a new copy, so a caller makes a part once and shares the
// reference: a second CreateUI would bring a second score and countdown.
class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _ball, _ui, _player, _enemy, _environment, _ballShadow);

  Ref<Ball> CreateBall() const { return MakeCopy(_ball); }
  Ref<BallShadow> CreateBallShadow() const { return MakeCopy(_ballShadow); }
  Ref<UI> CreateUI() const { return MakeCopy(_ui); }
  Ref<Environment> CreateEnvironment() const { return MakeCopy(_environment); }
  Ref<Player> CreatePlayer(Vec3 at) const { return MakeCopyAt(_player, at); }
  Ref<Enemy> CreateEnemy(Vec3 at) const { return MakeCopyAt(_enemy, at); }

 private:
  Ref<Ball> _ball;
  Ref<UI> _ui;
  Ref<Player> _player;
  Ref<Enemy> _enemy;
  Ref<Environment> _environment;
  Ref<BallShadow> _ballShadow;
};

// The logic components here are set in the scene data, not made by the factory; they work once
// they have been given the copies.
class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _gameLogic, _victoryChecker, _ballController, _gameFactory,
           _keyboardInputSystem, _enemies);

 private:
  void OnFirstFrame() override;

  Ref<GameLogic> _gameLogic;
  Ref<VictoryChecker> _victoryChecker;
  Ref<BallController> _ballController;
  Ref<GameFactory> _gameFactory;
  Ref<KeyboardInputSystem> _keyboardInputSystem;
  std::vector<Character> _enemies;
};

// Starts the camera on its node close to the player, and draws it back to where it stood.
class PlayerPreview : public Component {
 public:
  AUTHORED(PlayerPreview, Component, _startPosition, _startOrtho, _duration, _ease, OnComplete);
  BINDABLE(Activate);

  void Activate();

  Event<> OnComplete;

 private:
  Vec3 _startPosition{-4.25f, 0, -10};
  // The first is a half height for the camera, so a smaller value means a closer view.
  float _startOrtho = 2, _duration = 5;
  Ease _ease = Ease::InOutSine;
};

}  // namespace Game::WaterClub::Volleyball::Scripts
