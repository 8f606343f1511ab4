// A level is one wave of targets. It is complete when all of them are gone, hit or not, and can then run again.
#pragma once

#include "minigames/water/watergun/target.h"

namespace Game::WaterClub::WaterGun::Scripts {

class TargetsLevel : public Component {
 public:
  AUTHORED(TargetsLevel, Component);

  virtual void Initialize(Ref<TargetsFactory> targetsFactory, Ref<IHittableDestroyHandler> hittableDestroyHandler);
  virtual void ActivateLevel() = 0;
  void CompleteLevel() { OnCompleted(); }

  Event<> OnCompleted;

 protected:
  Ref<Target> Spawn(const TargetSpawnInfo& point, Vec3 offset = {}) const;
  // The level completes at that many calls of Count.
  void Expect(size_t count) { _counter = count; }
  void Count();

 private:
  Ref<TargetsFactory> _targetsFactory;
  Ref<IHittableDestroyHandler> _hittableDestroyHandler;
  size_t _counter = 0;
};

// Its targets bob across the screen to the end point.
class MovingTargetsLevel : public TargetsLevel {
 public:
  AUTHORED(MovingTargetsLevel, TargetsLevel, _endPoint, _spawnDelay, _targetMoveSpeed);

 protected:
  Ref<Target> Launch(const TargetSpawnInfo& point) const;

  float _spawnDelay = 1;

 private:
  Ref<Node> _endPoint;
  float _targetMoveSpeed = 3;
};

class LineMovementTargetsLevel : public MovingTargetsLevel {
 public:
  AUTHORED(LineMovementTargetsLevel, MovingTargetsLevel, _targetSpawnInfos);

  void ActivateLevel() override { StartRoutine(SendRow()); }

 private:
  Routine SendRow();

  std::vector<Ref<TargetSpawnInfo>> _targetSpawnInfos;
};

// It never completes.
class EndlessLineMovementTargetsLevel : public MovingTargetsLevel {
 public:
  AUTHORED(EndlessLineMovementTargetsLevel, MovingTargetsLevel, _targetSpawnInfo);

  void ActivateLevel() override { StartRoutine(SendForEver()); }

 private:
  Routine SendForEver();

  Ref<TargetSpawnInfo> _targetSpawnInfo;
};

// Its targets pop up one after another, and all run out of time together.
class LineNoMovementTargetsLevel : public TargetsLevel {
 public:
  AUTHORED(LineNoMovementTargetsLevel, TargetsLevel, _targetSpawnInfos, _timeToDestroy, _spawnPosDiff);

  void ActivateLevel() override;

 private:
  std::vector<Ref<TargetSpawnInfo>> _targetSpawnInfos;
  float _timeToDestroy = 3;
  Vec3 _spawnPosDiff{0, -3, 0};
};

class MultipleParallelTargetsLevel : public TargetsLevel {
 public:
  AUTHORED(MultipleParallelTargetsLevel, TargetsLevel, _targetsLevels);

  void Initialize(Ref<TargetsFactory> targetsFactory, Ref<IHittableDestroyHandler> hittableDestroyHandler) override;
  void ActivateLevel() override;

 private:
  std::vector<Ref<TargetsLevel>> _targetsLevels;
};

class Environment : public Component {
 public:
  AUTHORED(Environment, Component, Levels);

  std::vector<Ref<TargetsLevel>> Levels;  // in the order of play
};

// Slides a strip of waves along by one repeat of its pattern, over and over.
class WaveEnvironmentAnimation : public Component {
 public:
  AUTHORED(WaveEnvironmentAnimation, Component, _xTargetLocalPosition, _speed);

 private:
  void OnCreated() override;

  float _xTargetLocalPosition = 0, _speed = 1;
};

}  // namespace Game::WaterClub::WaterGun::Scripts
