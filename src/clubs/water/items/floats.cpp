/*
 * Carries the loose floats between land, a doll and the long pool, and looks after the buoys lent
 * out by the stack. A taker's Action either sets a loose float adrift or puts it in a doll's
 * keeping, and BreakAction undoes both. Dragging switches the shadow and the collision collider,
 * and BackOnStart leaves the float where it fell instead of taking it home. Water itself is told
 * apart by trigger events, which drive the bobbing.
 */
#include "clubs/water/items/floats.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particles.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

// A float dropped higher is brought down to this: y 8 becomes 6.45, while y 5 stays.
constexpr float kHighestDrop = 6.45f;
constexpr int kBehindScenery = -2;
// Where the three hills stand before the long pool.
constexpr Rect kBehindHills[] = {{{-96, 4.4f}, {-63, 100}}, {{-15, 4.4f}, {15, 100}}, {{93, 3.7f}, {127, 100}}};

// The gap is shorter than a hop, so the next buoy takes off while the one before is still in the
// air.
constexpr float kHopHeight = 0.1f, kHopSeconds = 0.2f, kHopSwell = 0.2f, kHopGap = 0.1f;

bool IsWater(const Ref<Collider>& area) { return area && area->GetNode()->HasTag("WorkSpace"); }

void PlayRubberSound() { LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_INFL_BALL); }

}  // namespace

REGISTER(FloatController);
REGISTER(LifeBuoyController);
REGISTER(WaterBallController);
REGISTER(LifeBuoyStartTakerInitializator);
REGISTER(BallStartTakerInitializator);
REGISTER(FloatActivity);
REGISTER(LifeBuoyActivity);
REGISTER(WaterBallActivity);
REGISTER(LifeBouyStackActivity);
REGISTER(LifeBuoyStackController);

void FloatController::EnableCollisionCollider(bool on) { collisionCollider->SetEnabled(on); }

void FloatController::EnableOnWaterParticles(bool on) {
  waterRingsParticle->GetNode()->ActivateIf(on);
  if (on) waterRingsParticle->Play();
}

void FloatController::OnTriggerEnter(Ref<Collider> other) {
  if (IsWater(other)) anim->Trigger("Water");
}

void FloatController::OnTriggerExit(Ref<Collider> other) {
  if (IsWater(other)) anim->Trigger("Land");
}

// The first home is saved before the starter puts the float on its taker, because SetAfloat copies
// it back into startPosition.
void FloatActivity::OnFirstFrame() {
  MovableActivity::OnFirstFrame();
  firstStartPosition = startPosition;
  if (const auto start = Get<AStartTakerInializator>()) start->SetOnTaker();
}

// The pool's branch leaves before the base Action and ShowHeld, so a drifting float is not treated
// as one in a doll's hands.
void FloatActivity::Action(Ref<ActivityTaker> taker) {
  isStandedOnTaker = true;
  if (taker->takerType == TakerType::WATER_LONG_POOL) return SetAfloat(taker);
  MovableActivity::Action(taker);
  Controller()->EnableCollisionCollider(false);
  ShowHeld(true);
  LocationSounds::PlayActivitySound(activityType);
}

// Initialize has to come before StartMove, since it fills in the path and speed that the move
// uses. The sorting order is put back first, as BackOnStart may have set the float behind a hill.
void FloatActivity::SetAfloat(Ref<ActivityTaker> pool) {
  BackSortingOrder();
  startPosition = firstStartPosition;
  StayWhereDropped(pool);
  Controller()->Initialize(*pool->Get<WaterLongPoolController>());
  Controller()->StartMove();
  Controller()->EnableOnWaterParticles(true);
  Controller()->EnableShadow(false);
}

// Serves a drifting float and a held one alike, so it stops the drift and the rings without asking
// which it was.
void FloatActivity::BreakAction(Ref<ActivityTaker> taker) {
  Controller()->StopMove();
  Controller()->EnableOnWaterParticles(false);
  Controller()->EnableCollisionCollider(true);
  MovableActivity::BreakAction(taker);
  ShowHeld(false);
  EnableCollider(true);
  isStandedOnTaker = false;
}

// The limit taken from the third hill is 3.7: a float picked up at y 3 will return there, and one
// picked up at y 4 keeps its earlier startPosition.
void FloatActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (!isThisObject) return;
  BackSortingOrder();
  Controller()->EnableCollisionCollider(false);
  Controller()->EnableShadow(false);
  // Where a doll's float goes when she lets it go: never back into mid-channel, where it would lie still.
  if (GetNode()->Position().y < kBehindHills[2].min.y) startPosition = GetNode()->Position();
}

// Shadow and collider come on before the base ends the drag, so that whatever an Action sets
// during it is not overwritten here.
void FloatActivity::OnDragEnd() {
  if (!isThisObject) return;
  Controller()->EnableShadow(true);
  Controller()->EnableCollisionCollider(true);
  MovableActivity::OnDragEnd();
}

void FloatActivity::PlayStartDragSound() { PlayRubberSound(); }

// The hills are checked against the spot where it was let go, not the lowered one. Dropped at x 0,
// y 8, it moves to y 6.45 and goes behind the middle hill.
void FloatActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  const Vec3 dropped = GetNode()->Position();
  if (dropped.y > kHighestDrop) MoveOnPosition({dropped.x, kHighestDrop, dropped.z});
  if (std::ranges::any_of(kBehindHills, [&](const Rect& zone) { return zone.Contains(dropped); }))
    ChangeSortingOrder(kBehindScenery);
}

// Unlike a buoy, the ball stays visible in a doll's hands and loses just its shadow.
void WaterBallActivity::ShowHeld(bool held) {
  ShowImages(GetNode(), true);
  Controller()->EnableShadow(!held);
  if (held) CenteredPosition();
}

void LifeBouyStackActivity::OnCreated() {
  MovableActivity::OnCreated();
  ShowImages(GetNode(), false);
  onStartPosition.Add(this, [this] { ShowImages(GetNode(), false); });
}

// The pool does not keep a buoy from the stack: it is broken off at once, before the base Action
// can run.
void LifeBouyStackActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType == TakerType::WATER_LONG_POOL) return taker->BreakOff(this);
  MovableActivity::Action(taker);
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
  LocationSounds::PlayActivitySound(ActivityType::LIFE_BUOY);
}

void LifeBouyStackActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  EnableCollider(true);
  isStandedOnTaker = false;
}

void LifeBouyStackActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject) ShowImages(GetNode(), true);
}

void LifeBouyStackActivity::PlayStartDragSound() { PlayRubberSound(); }

// A hint that is still running is not started again.
void LifeBuoyStackController::PlayHint() {
  if (!_hint) _hint = StartRoutine(Hint());
}

// Three buoys take off at 0, 0.1 and 0.2 seconds. The last lands at 0.4, and the routine ends at
// 0.5.
Routine LifeBuoyStackController::Hint() {
  for (const Ref<Node>& buoy : lifeBuoysStack) {
    Tween::Jump(buoy, buoy->Position(), kHopHeight, 1, kHopSeconds);
    Tween::PunchScale(buoy, Vec3(kHopSwell), kHopSeconds);
    co_await Seconds(kHopGap);
  }
  co_await Seconds(kHopSeconds);  // the last one is still in the air
}

}  // namespace Location::WaterClub
