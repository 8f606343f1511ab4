// Puts the race together: the next track, the two racers, the interface and the camera.
#pragma once

#include "minigames/water/slide/game.h"
#include "minigames/water/slide/hud.h"

namespace engine {
class Camera;
}

namespace Game::WaterClub::WaterSlide::Scripts {

class FollowSmoothCamera : public Component {
 public:
  AUTHORED(FollowSmoothCamera, Component, Camera, Target, SmoothSpeed, Offset);

  // The type is written engine::Camera because the field's own name would otherwise hide it in
  // this class.
  Ref<engine::Camera> Camera;
  Ref<Node> Target;
  // While the target stands still, 0.125 leaves 7 of a gap of 8 after one step and 6.125 after
  // two.
  float SmoothSpeed = 0.125f;  // the share of the way covered in each physics step
  Vec3 Offset;

 private:
  void OnPhysicsStep() override;
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _characterPrefab, _uiPrefab, _tracksProvider);

  Ref<Character> CreateCharacter(Vec3 position) const { return MakeCopyAt(_characterPrefab, position); }
  Ref<UI> CreateUI() const { return MakeCopy(_uiPrefab); }
  // Call it once for each race: GetTrackPrefab also stores the index of the following track, so a
  // second call would move the turn on again.
  Ref<Track> CreateTrack() const { return MakeCopy(_tracksProvider->GetTrackPrefab()); }

 private:
  Ref<Character> _characterPrefab;
  Ref<UI> _uiPrefab;
  Ref<TracksProvider> _tracksProvider;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _gameFactory, _followSmoothCamera, _keyboardInputSystem, _enemyInputSystem,
           _game, _enemies);

 private:
  void OnFirstFrame() override;
  Ref<Character> BringPlayer();
  // ::Character is the global type, while plain Character is the type of the prefab that the
  // factory copies.
  Ref<Character> BringOpponent(::Character doll);
  ProgressSource ProgressOf(Ref<Character> racer) const;

  Ref<GameFactory> _gameFactory;
  Ref<FollowSmoothCamera> _followSmoothCamera;
  Ref<KeyboardInputSystem> _keyboardInputSystem;
  Ref<EnemyInputSystem> _enemyInputSystem;
  Ref<Game> _game;
  std::vector<::Character> _enemies;
  Ref<Track> _track;
  Ref<UI> _ui;
  Owned<CombinedInputSystem> _playerInput;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
