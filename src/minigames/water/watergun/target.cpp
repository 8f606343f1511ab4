/*
 * Carries a target from its spawn to its end. A hit goes to the handler first, then to the
 * target's own event, and then starts the fold; a level may also call Destroy with no hit.
 * Destroyed is raised when the fold is over, so listeners hear of a hit target a second late.
 */
#include "minigames/water/watergun/target.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/sorting.h"

namespace Game::WaterClub::WaterGun::Scripts {
namespace {

constexpr float kFoldSeconds = 1;

}  // namespace

REGISTER(Target);
REGISTER(TargetsFactory);
REGISTER(TargetSpawnInfo);

void Target::Initialize(int sortingOrder, Vec3 position, Ref<IHittableDestroyHandler> hittableDestroyHandler) {
  Get<SortGroup>()->order = sortingOrder;
  GetNode()->SetPosition(position);
  GetNode()->SetLocalScale(1);
  _hittableDestroyHandler = hittableDestroyHandler;
}

void Target::OnHit() {
  // Hitter calls this in each physics step while the finger stays, so the flag drops before
  // anything is reported.
  if (!std::exchange(IsCanHit, false)) return;
  _hittableDestroyHandler->Handle(GetNode()->Position(), _targetType);
  _onHit();
  Destroy();
}

void Target::Destroy() {
  // A hit target may still reach its end point or run out of time; without this it would fold and
  // raise Destroyed twice.
  if (std::exchange(_isDestroying, true)) return;
  Tween::ScaleY(GetNode(), 0, kFoldSeconds).Then(this, [this] {
    GetNode()->Destroy();
    Destroyed();
  });
}

Ref<Target> TargetsFactory::CreateTarget(TargetType targetType) const {
  // Filters a copy, so the authored templates stay whole for the next call.
  std::vector<Ref<Target>> fitting = _targetPrefabs;
  std::erase_if(fitting, [targetType](const Ref<Target>& each) { return each->Type() != targetType; });
  return MakeCopy(Random::Pick(fitting));
}

}  // namespace Game::WaterClub::WaterGun::Scripts
