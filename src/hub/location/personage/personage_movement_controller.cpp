#include "hub/location/personage/personage_movement_controller.h"

#include "engine/physics/body.h"
#include "hub/location/personage/personage.h"
#include "hub/location/play_areas.h"

namespace Location {
namespace {

constexpr float kSlowest = 0.9f, kFastest = 1.5f;
constexpr float kLeastWalk = 15;
constexpr int kMostDraws = 32;
constexpr float kArrived = 0.1f;
constexpr float kEscape = 5;
constexpr float kEdgeNudge = 0.01f;
constexpr float kSteering = 0.5f, kMostSteering = 5;
constexpr float kScriptedSecondsPerUnit = 0.5f;

}  // namespace

REGISTER(PersonageMovementController);

void PersonageMovementController::OnCreated() {
  _doll = Get<PersonageController>();
  _rb = Get<Body>();
}

void PersonageMovementController::OnEnabled() {
  Listen(LocationController::xActivityMaxChanged, [this](float x) { _bounds.max.x = x; });
  Listen(LocationController::xActivityMinChanged, [this](float x) { _bounds.min.x = x; });
  Listen(LocationController::yPersonageMaxChanged, [this](float y) { _bounds.max.y = y; });
  Listen(LocationController::yPersonageMinChanged, [this](float y) { _bounds.min.y = y; });
}

void PersonageMovementController::Initialize() {
  if (std::exchange(initialized, true)) return;
  _speed = Random::Float(kSlowest, kFastest);
  Rotate(false);
  _bounds = _doll->PositionsLimitter()->WalkArea();
}

// She heads for a point where she may stand, clear of the games.
Vec2 PersonageMovementController::FarPoint() const {
  const PlayAreas areas = PlayAreas::Now();
  const float x = GetNode()->Position().x;
  const float least = std::min(std::abs(_bounds.Width()) / 2, kLeastWalk);
  Vec2 point;
  std::optional<Vec2> far;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    point = RandomPointInBounds();
    if (std::abs(point.x - x) < least) continue;
    if (areas.IsClear(point)) return point;
    if (!far) far = point;
  }
  // From the middle of a narrow area only the edges are far enough.
  return areas.NearestClear(far.value_or(Vec2(x < _bounds.Center().x ? _bounds.max.x : _bounds.min.x, point.y)),
                            _bounds);
}

void PersonageMovementController::StartRandomMoving(Vec2 toPoint) {
  if (!initialized || !isCanMove) return;
  isMoving = true;
  _pointToMove = toPoint;
  _memoriedVelocity = _desiredVelocity = Normalized(toPoint - Vec2(GetNode()->Position())) * _speed;
  _xBeforeStep.reset();
  Rotate(toPoint);
}

void PersonageMovementController::StopRandomMoving() {
  isMoving = false;
  _desiredVelocity = {};
  _rb->Halt();
}

float PersonageMovementController::StartMovingTo(Vec3 toPoint, Callback<> action) {
  if (!initialized) return 0;
  Rotate(Vec2(toPoint));
  _doll->AnimationController()->SetWalkAnimation();
  isMoving = false;
  const float seconds = glm::distance(GetNode()->Position(), toPoint) * _speed * kScriptedSecondsPerUnit;
  Tween::Move(GetNode(), WithZ(ClampInto(toPoint, _bounds), toPoint.z), seconds).Ease(Ease::Linear).Then(action);
  return seconds;
}

void PersonageMovementController::StopMovingTo() { Tween::KillAll(GetNode()); }

void PersonageMovementController::Rotate(bool toRight) {
  _skeletonBody->SetLocalAngles({0, toRight ? 180 : 0, 0});
  toRight ? _doll->SkinsController()->Flip() : _doll->SkinsController()->ResetFlip();
  _direction = toRight ? 1 : -1;
}

void PersonageMovementController::OnPhysicsStep() {
  // A doll who stands is not left sliding by one who brushed past.
  _rb->velocity = IsWalking() ? _desiredVelocity : Vec2();
  _xBeforeStep = GetNode()->Position().x;
}

void PersonageMovementController::OnFrame() {
  if (!IsWalking()) return;
  if (_xBeforeStep == GetNode()->Position().x) ReStartRandomMoving();
  KeepInBounds();
  if (std::abs(_pointToMove.x - GetNode()->Position().x) >= kArrived) return;
  // She stops only where she is in no game's way.
  if (Random::Int(0, 2) == 0 || !PlayAreas::Now().IsClear(GetNode()->Position())) return WalkOn(FarPoint());
  _desiredVelocity = {};
  _doll->currentPosition = PersonagePosition::STAY;
  _doll->AnimationController()->SetIdleAnimation(PersonagePosition::STAY);
}

void PersonageMovementController::WalkOn(Vec2 target) {
  _doll->AnimationController()->SetWalkAnimation();
  StartRandomMoving(target);
}

// She is stuck: back the other way, towards the roomier side.
void PersonageMovementController::ReStartRandomMoving() {
  const Vec2 at = GetNode()->Position();
  WalkOn(at + kEscape * Vec2(_pointToMove.x > at.x ? -1 : 1, at.y < _bounds.Center().y ? 1 : -1));
}

void PersonageMovementController::KeepInBounds() {
  const Vec2 at = GetNode()->Position();
  if (_bounds.Contains(at)) return;
  CorrectPosition();
  if (at.x > _bounds.max.x || at.x < _bounds.min.x) WalkOn(FarPoint());
  if (at.y > _bounds.max.y) _desiredVelocity.y -= kEdgeNudge;
  if (at.y < _bounds.min.y) _desiredVelocity.y += kEdgeNudge;
}

void PersonageMovementController::OnCollisionStay(const Contact& contact) {
  if (!isMoving) return;
  const float away = contact.other_node->Position().y > GetNode()->Position().y ? -1 : 1;
  if (_desiredVelocity.y * away < kMostSteering) _desiredVelocity.y += kSteering * away;
}

void PersonageMovementController::OnCollisionExit(const Contact&) {
  if (isMoving) _desiredVelocity = _memoriedVelocity;
}

}  // namespace Location
