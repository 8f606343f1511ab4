// Sets up the football match from its templates, and opens the versus screen.
#pragma once

#include "engine/scene/templates.h"
#include "gameflow/rounds/characters_preview.h"
#include "minigames/sport/soccer/game_logic.h"
#include "minigames/sport/soccer/teams.h"

namespace Game::SportClub::Soccer::Scripts {

// Makes a new copy of an authored template on each call. The dolls are copied straight to their
// start positions, because Footballer::TakePlace later records where they stand as the place to
// return to.
class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _playerPrefab, _enemyPrefab, _ballPrefab, _environmentPrefab, _uiPrefab);

  Ref<Player> CreatePlayerAt(Vec3 position) const { return MakeCopyAt(_playerPrefab, position); }
  Ref<Enemy> CreateEnemyAt(Vec3 position) const { return MakeCopyAt(_enemyPrefab, position); }
  Ref<Ball> CreateBall() const { return MakeCopy(_ballPrefab); }
  Ref<Environment> CreateEnvironment() const { return MakeCopy(_environmentPrefab); }
  Ref<UI> CreateUI() const { return MakeCopy(_uiPrefab); }

 private:
  Ref<Player> _playerPrefab;
  Ref<Enemy> _enemyPrefab;
  Ref<Ball> _ballPrefab;
  Ref<Environment> _environmentPrefab;
  Ref<UI> _uiPrefab;
};

// Does its work once, in OnCreated, and keeps no member for the copies it makes.
class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _camera, _gameFactory, _gameLogic, _fixedUpdateTimer, _charactersPreviewPrefab);

 private:
  void OnCreated() override;
  Ref<Player> BringPlayer(const Environment& pitch, Ref<UiInputSystem> controls);
  // Needs the player as one of the AI's targets, so it runs after BringPlayer. The difficulty
  // comes as const: the opponent reads it and cannot change it through this pointer.
  void BringOpponent(const Environment& pitch, Ref<Ball> ball, Ref<Player> player,
                     std::shared_ptr<const IDifficultyProvider> difficultyProvider);

  Ref<Camera> _camera;
  Ref<GameFactory> _gameFactory;
  Ref<GameLogic> _gameLogic;
  Ref<FixedUpdateTimer> _fixedUpdateTimer;
  // A template that is copied before use, unlike the four references above, which are used
  // directly.
  Ref<CharactersPreview> _charactersPreviewPrefab;
};

}  // namespace Game::SportClub::Soccer::Scripts
