// Decides where each hit sends the ball, and whether the opponent reads it right.
#pragma once

#include "minigames/water/volleyball/ball.h"
#include "minigames/water/volleyball/movement.h"

namespace Game::WaterClub::Volleyball::Scripts {

// The chance that the opponent runs to the true place, for her first return of a rally, her second... The last holds.
class EnemyChanceController : public Component {
 public:
  AUTHORED(EnemyChanceController, Component, _chances);

  float Probability() const { return _chances.at(_index); }
  void NextStep() { _index = std::min(_index + 1, _chances.size() - 1); }
  void ClearProbability() { _index = 0; }

 private:
  std::vector<float> _chances;
  size_t _index = 0;
};

class BallController : public Component {
 public:
  AUTHORED(BallController, Component, _ballSpawnToEnemyDiff, _distanceCondition, _ballAngles, _enemyChanceController);

  using Targets = std::vector<Ref<Node>>;

  void Initialize(Ref<Ball> ball, Targets playerTargets, Targets enemyTargets,
                  Ref<EnemyMovementController> enemyMovementController);
  // The opponent always serves.
  void SpawnBall() { _ball->Spawn(_enemyMovementController->GetNode()->Position() + _ballSpawnToEnemyDiff); }
  // Any that is far enough from the ball, or else the farthest.
  Ref<Node> GetRandomTargetWithCondition(Targets targets) const;

 private:
  void Ball_OnCallPush(VolleyballEntities side);

  Vec3 _ballSpawnToEnemyDiff{-2, 4, 0};
  float _distanceCondition = 3.5f;
  std::vector<float> _ballAngles{45, 60};
  Ref<EnemyChanceController> _enemyChanceController;
  Ref<EnemyMovementController> _enemyMovementController;
  Ref<Ball> _ball;
  Targets _playerTargets, _enemyTargets;  // where each side's hits go
};

}  // namespace Game::WaterClub::Volleyball::Scripts
