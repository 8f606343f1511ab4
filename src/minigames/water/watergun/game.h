// The water gun game. The meter drains faster and faster; toys refill it and score, bombs do the opposite, and the game
// is over when it is empty.
#pragma once

#include "minigames/water/watergun/gun.h"
#include "minigames/water/watergun/targets_level.h"
#include "minigames/water/watergun/user_interface.h"

namespace Game::WaterClub::WaterGun::Scripts {

class Game : public Component, public IHittableDestroyHandler {
 public:
  AUTHORED(Game, Component, _progress, _progressDecreaseSpeed, _progressDecreaseSpeedAdditional, _targetsFactory,
           _hitter, _targetProgressValue);

  void Initialize(Ref<UserInterface::UI> ui, Ref<Gun> gun, std::vector<Ref<TargetsLevel>> targetsLevels);
  void Begin();
  void Handle(Vec3 position, TargetType targetType) override;

 private:
  void OnPhysicsStep() override;
  void SetPlaying(bool playing);
  void React(std::string_view line);
  void NextLevel();
  Routine End();

  float _progress = 1;                         // the meter, from 0 to 1
  float _progressDecreaseSpeed = 0;            // a second,
  float _progressDecreaseSpeedAdditional = 0;  // and that much more after each physics step
  Ref<TargetsFactory> _targetsFactory;
  Ref<Hitter> _hitter;
  float _targetProgressValue = 0.05f;
  Ref<UserInterface::UI> _ui;
  Ref<Gun> _gun;
  int _score = 0;
  std::vector<Ref<TargetsLevel>> _targetsLevels;
  int _index = 0;
  bool _isCanPlayReaction = true;
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _uiPrefab, _gunPrefab, _environmentPrefab);

  Ref<UserInterface::UI> CreateUi() const { return MakeCopy(_uiPrefab); }
  Ref<Gun> CreateGun() const { return MakeCopy(_gunPrefab); }
  Ref<Environment> CreateEnvironment() const { return MakeCopy(_environmentPrefab); }

 private:
  Ref<UserInterface::UI> _uiPrefab;
  Ref<Gun> _gunPrefab;
  Ref<Environment> _environmentPrefab;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _camera, _gameFactory, _game);

 private:
  void OnFirstFrame() override;

  Ref<Camera> _camera;
  Ref<GameFactory> _gameFactory;
  Ref<Game> _game;
};

}  // namespace Game::WaterClub::WaterGun::Scripts
