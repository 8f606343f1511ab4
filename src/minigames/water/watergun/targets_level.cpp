/*
 * Spawns waves of targets, moves them and finds out when a wave is over. A finite level calls
 * Expect with its number of targets or sublevels, and each one's end event calls Count until the
 * level completes. Initialize has to run before ActivateLevel, because Spawn uses the factory and
 * the handler stored there.
 */
#include "minigames/water/watergun/targets_level.h"

#include "toolkit/shortcuts/coroutine_extensions.h"

namespace Game::WaterClub::WaterGun::Scripts {
namespace {

constexpr float kShallowestBob = 0.15f, kDeepestBob = 0.3f;
constexpr float kQuickestBob = 0.75f, kSlowestBob = 0.9f;
constexpr float kRiseSeconds = 0.25f;

}  // namespace

REGISTER(TargetsLevel);
REGISTER(MovingTargetsLevel);
REGISTER(LineMovementTargetsLevel);
REGISTER(EndlessLineMovementTargetsLevel);
REGISTER(LineNoMovementTargetsLevel);
REGISTER(MultipleParallelTargetsLevel);
REGISTER(Environment);
REGISTER(WaveEnvironmentAnimation);

void TargetsLevel::Initialize(Ref<TargetsFactory> targetsFactory, Ref<IHittableDestroyHandler> hittableDestroyHandler) {
  _targetsFactory = targetsFactory;
  _hittableDestroyHandler = hittableDestroyHandler;
}

Ref<Target> TargetsLevel::Spawn(const TargetSpawnInfo& point, Vec3 offset) const {
  const Ref<Target> target = _targetsFactory->CreateTarget(Random::Pick(point.PossibleTargets));
  target->Initialize(point.SortingOrder, point.GetNode()->Position() + offset, _hittableDestroyHandler);
  return target;
}

void TargetsLevel::Count() {
  // After Expect(3) the third call completes the level. The counter is unsigned, so a call beyond
  // the expected number would wrap it round.
  if (--_counter == 0) CompleteLevel();
}

Ref<Target> MovingTargetsLevel::Launch(const TargetSpawnInfo& point) const {
  const Ref<Target> target = Spawn(point);
  const Ref<Node> node = target->GetNode();
  const float depth = Random::Float(kShallowestBob, kDeepestBob);
  // The bob is relative to the spawn height and dips below it, while the run to the end point
  // changes x, so the two tweens do not fight over the position.
  Tween::MoveY(node, -depth, Random::Float(kQuickestBob, kSlowestBob))
      .Relative()
      .Ease(Ease::Linear)
      .Loops(kForever, Loop::BackAndForth);
  // By speed, the last argument is units a second and not a duration: 12 units at 3 take 4
  // seconds.
  Tween::MoveX(node, _endPoint->Position().x, _targetMoveSpeed)
      .BySpeed()
      .Ease(Ease::Linear)
      .Then(target, &Target::Destroy);
  return target;
}

Routine LineMovementTargetsLevel::SendRow() {
  // Set before the first launch, since early targets can be gone while later ones still wait for
  // their turn. The list needs an entry, as only Count completes the level.
  Expect(_targetSpawnInfos.size());
  for (const Ref<TargetSpawnInfo>& point : _targetSpawnInfos) {
    Launch(*point)->Destroyed.Add(this, [this] { Count(); });
    co_await WaitForFixedUpdateSeconds(_spawnDelay);
  }
}

Routine EndlessLineMovementTargetsLevel::SendForEver() {
  while (true) {
    Launch(*_targetSpawnInfo);
    co_await WaitForFixedUpdateSeconds(_spawnDelay);
  }
}

void LineNoMovementTargetsLevel::ActivateLevel() {
  Expect(_targetSpawnInfos.size());
  const Sequence rising(this);
  for (const Ref<TargetSpawnInfo>& point : _targetSpawnInfos) {
    const Ref<Target> target = Spawn(*point, _spawnPosDiff);
    target->IsCanHit = false;
    target->Destroyed.Add(this, [this] { Count(); });
    // This clock starts at activation, not when the target is up. With 3 seconds to live, the
    // fourth target is up after 4 * 0.25 = 1 second and has 2 left.
    Tween::After(target, _timeToDestroy, &Target::Destroy).PhysicsTime();
    rising.Append(Tween::Move(target->GetNode(), point->GetNode()->Position(), kRiseSeconds));
    // Runs when this target's own rise ends, so it cannot be hit on the way up.
    rising.Call(target, [target] { target->IsCanHit = true; });
  }
}

void MultipleParallelTargetsLevel::Initialize(Ref<TargetsFactory> targetsFactory,
                                              Ref<IHittableDestroyHandler> hittableDestroyHandler) {
  TargetsLevel::Initialize(targetsFactory, hittableDestroyHandler);
  for (const Ref<TargetsLevel>& level : _targetsLevels) {
    level->Initialize(targetsFactory, hittableDestroyHandler);
    // Subscribed here and not in ActivateLevel, so that running the level again does not count
    // each sublevel twice. For the same reason, initialize it once.
    level->OnCompleted.Add(this, [this] { Count(); });
  }
}

void MultipleParallelTargetsLevel::ActivateLevel() {
  Expect(_targetsLevels.size());
  for (const Ref<TargetsLevel>& level : _targetsLevels) level->ActivateLevel();
}

void WaveEnvironmentAnimation::OnCreated() {
  // Without BackAndForth each pass starts again from the first x, so the jump stays unseen only if
  // the distance fits the pattern.
  Tween::MoveLocalX(GetNode(), _xTargetLocalPosition, _speed).BySpeed().Ease(Ease::Linear).Loops(kForever);
}

}  // namespace Game::WaterClub::WaterGun::Scripts
