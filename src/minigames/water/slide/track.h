// A slide, which runs from left to right, and the choice of the one to race on.
#pragma once

#include "minigames/water/slide/movement.h"

namespace Game::WaterClub::WaterSlide::Scripts {

class FinishChecker : public Component, public ContactListener {
 public:
  AUTHORED(FinishChecker, Component);

  void OnTriggerEnter(Ref<Collider> other) override;

  Event<Entity> OnFinished;
};

class Track : public Component {
 public:
  AUTHORED(Track, Component, _startPoint, _endPoint, _playerSpawnPoint, _enemySpawnPoint, FinishChecker,
           _initialDirection);

  Vec3 PlayerSpawnPosition() const { return _playerSpawnPoint->Position(); }
  Vec3 EnemySpawnPosition() const { return _enemySpawnPoint->Position(); }
  float StartXPosition() const { return _startPoint->Position().x; }
  float EndXPosition() const { return _endPoint->Position().x; }
  DirectionSource BeginMovementDirectionCalculation();

  Ref<Scripts::FinishChecker> FinishChecker;

 private:
  Ref<Node> _startPoint, _endPoint, _playerSpawnPoint, _enemySpawnPoint;
  Vec2 _initialDirection{1, 0};
  DirectionSource _beginCalculation;
};

// Gives the tracks in turn, from one race to the next.
class TracksProvider : public Component {
 public:
  AUTHORED(TracksProvider, Component, _path, _maxIndexTrack);

  Ref<Track> GetTrackPrefab() const;

 private:
  std::string _path;  // a template's name without its index
  int _maxIndexTrack = 0;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
