/*
 * Takes a balloon from the counter to the sky. CreateBaloon copies a random template; at the tank
 * Inflante fills it over a few seconds, and LetGo then frees it, makes it rise and ties on the
 * rope. From there the rope is the handle: it can be dragged, or handed to a taker, which the
 * whole group then follows. Once released it flies until OnLateFrame destroys the group at
 * maxYPosition. The body type carries much of this state: kinematic while held or filled, dynamic
 * while physics moves it.
 */
#include "clubs/water/items/balloons.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/line.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

// The lift is a gravity scale, so -2 makes the balloon rise with twice the pull that would make it
// fall.
constexpr float kTurnOverSeconds = 0.1f, kFillSeconds = 4, kFullScale = 2, kLift = -2;
constexpr char kBalloonsLayer[] = "Balloons";
constexpr Vec3 kHandleBelowNeck{0, -0.3f, 0};

// Halting drops the speed left from the earlier state, or a kinematic body would drift on with it.
void SetBody(const Ref<Body>& body, BodyType type) {
  body->type = type;
  body->Halt();
}

}  // namespace

REGISTER(HeliosBalonRopeController);
REGISTER(HeliosRopeBalonActivity);
REGISTER(HeliosBaloonController);
REGISTER(HeliosBaloonActivity);
REGISTER(MainBaloonController);
REGISTER(BaloonsCreator);
REGISTER(GasBalloonTaker);

// The handle is put in place before its joint is enabled, so the joint does not start out
// stretched. With the balloon at y = 5 it hangs at 4.7.
void HeliosBalonRopeController::Tie() {
  GetNode()->SetPosition(baloon->Position() + kHandleBelowNeck);
  Get<Body>()->type = BodyType::Dynamic;
  for (const Ref<Component>& part :
       std::initializer_list<Ref<Component>>{Get<Joint>(), Get<Collider>(), Get<Sprite>(), string, bumper})
    part->SetEnabled(true);
}

// Clearing isFlying also stops the height check, so a balloon held high up is not destroyed.
void HeliosBalonRopeController::Hold() {
  SetBody(Get<Body>(), BodyType::Kinematic);
  bumper->SetEnabled(false);
  isFlying = false;
}

// A null target puts the group back under its first parent. Either way the rope ends up held, and
// flying again takes a separate StartFly.
void HeliosBalonRopeController::SetObjectFollow(Ref<Node> follow) {
  Hold();
  targetGroup->SetParent(follow ? follow : startGroupParent);
  isOnPersonage = bool(follow);
}

// The collider goes off, so a balloon that has been let go cannot be caught again on its way up.
void HeliosBalonRopeController::StartFly() {
  Get<Collider>()->SetEnabled(false);
  Get<Body>()->type = BodyType::Dynamic;
  isFlying = true;
}

// The string is drawn anew from both ends in the late frame, once they have moved.
void HeliosBalonRopeController::OnLateFrame() {
  if (string->IsEnabled()) string->points = {GetNode()->Position(), baloon->Position()};
  if (isFlying && GetNode()->Position().y >= maxYPosition) targetGroup->Destroy();
}

void HeliosRopeBalonActivity::OnCreated() {
  MovableActivity::OnCreated();
  sortingGroup = parent;
}

void HeliosRopeBalonActivity::Action(Ref<ActivityTaker> taker) {
  Get<HeliosBalonRopeController>()->SetObjectFollow(taker->GetNode());
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
}

// SetObjectFollow leaves the body kinematic, so it must come before BackOnStart, whose StartFly
// makes it dynamic. The other way round the balloon would hang still.
void HeliosRopeBalonActivity::BreakAction(Ref<ActivityTaker>) {
  currentTaker = nullptr;
  isStandedOnTaker = false;
  BackHitPriority();
  BackLayer();
  Get<HeliosBalonRopeController>()->SetObjectFollow(nullptr);
  BackOnStart();
}

void HeliosRopeBalonActivity::OnDragStart() {
  if (!IsTouched()) return;
  const auto controller = Get<HeliosBalonRopeController>();
  // The event is posted only for a balloon that nobody holds, not when it is pulled out of a
  // doll's hand.
  if (!controller->IsOnPersonage()) controller->PostEventStartDrag();
  MovableActivity::OnDragStart();
  controller->Hold();
  EnableCollider(true);
}

void HeliosRopeBalonActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  Get<HeliosBalonRopeController>()->StartFly();
}

// Its collider is off, so it cannot be dragged away while it fills. Both tweens start together:
// the turn is done after 0.1 seconds, and the end of the 4 second growth calls LetGo.
void HeliosBaloonController::Inflante(Ref<ActivityTaker> tank) {
  taker = tank;
  SetBody(Get<Body>(), BodyType::Kinematic);
  Get<Activity>()->EnableCollider(false);
  spriteRenderer->picture = fullSprite;
  _hiss = LocationSounds::PlayActionSound(ActionsTypes::INFLANT, 0, /*loop=*/true);
  Tween::RotateLocal(spriteRenderer->GetNode(), 180, kTurnOverSeconds);
  Tween::Scale(spriteRenderer->GetNode(), kFullScale, kFillSeconds)
      .Ease(Ease::Linear)
      .Then(this, &HeliosBaloonController::LetGo);
}

// The handle of the hiss is cleared as it is stopped, so OnDestroyed has no old sound to stop. The
// lift is set after BreakOff, and the rope is tied last.
void HeliosBaloonController::LetGo() {
  LocationSounds::StopSound(std::exchange(_hiss, {}));
  if (taker) taker->BreakOff(Get<Activity>());
  Get<Body>()->type = BodyType::Dynamic;
  Get<Body>()->gravity_scale = kLift;
  rope->Tie();
}

// Covers a balloon destroyed while filling, whose looping hiss would otherwise go on.
void HeliosBaloonController::OnDestroyed() { LocationSounds::StopSound(_hiss); }

void HeliosBaloonActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
}

void HeliosBaloonActivity::BreakAction(Ref<ActivityTaker>) {
  currentTaker = nullptr;
  isStandedOnTaker = false;
  BackHitPriority();
  BackLayer();
  BackOnStart();
}

void HeliosBaloonActivity::OnDragStart() {
  if (!IsTouched()) return;
  // The limits are taken from the override fields at the start of each drag, before the base class
  // begins it.
  limits = {{overrideMINx, overrideMINy}, {overrideMAXx, overrideMAXy}};
  SetBody(Get<Body>(), BodyType::Kinematic);
  Physics::SetLayersMeet(kBalloonsLayer, kBalloonsLayer, false);  // or it sweeps the others off the counter
  MovableActivity::OnDragStart();
}

void HeliosBaloonActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  Get<Body>()->type = BodyType::Dynamic;
}

// The balloon and its rope are dragged separately, one before filling and the other after, so both
// need the limits.
void MainBaloonController::Initialize(Ref<ILocationPositionsLimitter> limitter) {
  baloonActivity->InitilizeLimitPositions(limitter);
  ropeActivity->InitilizeLimitPositions(limitter);
}

void BaloonsCreator::CreateBaloon(Vec3 position) {
  MakeCopyAt(Random::Pick(baloonTemplates), position, GetNode())->Initialize(locationPositionsLimitter);
}

}  // namespace Location::WaterClub
