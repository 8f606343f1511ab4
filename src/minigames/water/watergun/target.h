// The things to spray, and where they come from.
#pragma once

#include "engine/prelude.h"

namespace Game::WaterClub::WaterGun::Scripts {

NAMED_ENUM(TargetType, Default, Bomb);

struct IHittable {
  virtual ~IHittable() = default;
  virtual void OnHit() = 0;
};

struct IHittableDestroyHandler {
  virtual ~IHittableDestroyHandler() = default;
  virtual void Handle(Vec3 position, TargetType targetType) = 0;
};

// It reports its first hit only, and folds away.
class Target : public Component, public IHittable {
 public:
  AUTHORED(Target, Component, _targetType, _onHit);

  void Initialize(int sortingOrder, Vec3 position, Ref<IHittableDestroyHandler> hittableDestroyHandler);
  void OnHit() override;
  void Destroy();
  TargetType Type() const { return _targetType; }

  bool IsCanHit = true;
  Event<> Destroyed;

 private:
  TargetType _targetType = TargetType::Default;
  Event<> _onHit;  // for its splash
  Ref<IHittableDestroyHandler> _hittableDestroyHandler;
  bool _isDestroying = false;
};

class TargetsFactory : public Component {
 public:
  AUTHORED(TargetsFactory, Component, _targetPrefabs);

  // A copy of any of the templates of that type.
  Ref<Target> CreateTarget(TargetType targetType) const;

 private:
  std::vector<Ref<Target>> _targetPrefabs;
};

class TargetSpawnInfo : public Component {
 public:
  AUTHORED(TargetSpawnInfo, Component, PossibleTargets, SortingOrder);

  std::vector<TargetType> PossibleTargets;  // each entry is as likely
  int SortingOrder = 0;
};

}  // namespace Game::WaterClub::WaterGun::Scripts
