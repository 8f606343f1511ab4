/*
 * Walks a doll by keeping a wanted velocity, which each physics step hands to her body, while each
 * frame checks whether she is stuck, out of bounds, at a corner or at her goal. StartRandomMoving
 * fixes the goal and notes the games in the area, and HeadOn then chooses one straight leg at a
 * time. Initialize has to come first, since both kinds of walk are refused before it. The scripted
 * walk moves her node by a tween instead, with isMoving off so that the wandering doesn't
 * interfere.
 */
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
constexpr float kFront = 0.15f, kRound = 0.3f;  // how far in front of a game she passes, and beyond its corners

}  // namespace

REGISTER(PersonageMovementController);

void PersonageMovementController::OnCreated() {
  _doll = Get<PersonageController>();
  _rb = Get<Body>();
}

void PersonageMovementController::OnEnabled() {
  // Initialize copies the whole walking area once. These keep that copy up to date when an edge
  // moves later.
  Listen(LocationController::xActivityMaxChanged, [this](float x) { _bounds.max.x = x; });
  Listen(LocationController::xActivityMinChanged, [this](float x) { _bounds.min.x = x; });
  Listen(LocationController::yPersonageMaxChanged, [this](float y) { _bounds.max.y = y; });
  Listen(LocationController::yPersonageMinChanged, [this](float y) { _bounds.min.y = y; });
}

void PersonageMovementController::Initialize() {
  // A second call changes nothing, so she keeps the speed she drew first.
  if (std::exchange(initialized, true)) return;
  _speed = Random::Float(kSlowest, kFastest);
  Rotate(false);
  _bounds = _doll->PositionsLimitter()->WalkArea();
}

// She heads for a point where she may stand, clear of the games.
Vec2 PersonageMovementController::FarPoint() const {
  const PlayAreas areas = PlayAreas::Now();
  const float x = GetNode()->Position().x;
  // An area 20 wide asks for a point at least 10 away in x, and one 50 wide for 15, not 25.
  const float least = std::min(std::abs(_bounds.Width()) / 2, kLeastWalk);
  Vec2 point;
  std::optional<Vec2> far;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    point = RandomPointInBounds();
    if (std::abs(point.x - x) < least) continue;
    if (areas.IsClear(point)) return point;
    // The first point that is far enough but not clear is kept, in case no draw is both.
    if (!far) far = point;
  }
  // From the middle of a narrow area only the edges are far enough.
  return areas.NearestClear(far.value_or(Vec2(x < _bounds.Center().x ? _bounds.max.x : _bounds.min.x, point.y)),
                            _bounds);
}

void PersonageMovementController::StartRandomMoving(Vec2 toPoint) {
  if (!initialized || !isCanMove) return;
  isMoving = true;
  // A point beyond the edge would keep her treading against it until her x came level with it.
  _pointToMove = ClampInto(toPoint, _bounds);
  _games.clear();
  const PlayAreas areas = PlayAreas::Now();
  for (const Rect& ground : areas.Floors()) {
    // With a lower bound of -3, a game whose front edge is at -2.9 is left out: she would pass it
    // at -3.05, outside the area.
    if (ground.min.y - kFront >= _bounds.min.y && ground.min.y < _bounds.max.y) _games.push_back(ground);
  }
  // If she has been standing, the last noted x equals her present one, and the first frame would
  // take the new walk for a stuck one.
  _oldPosition.reset();
  HeadOn();
}

void PersonageMovementController::HeadOn() {
  _wayPoint = WayRound();
  const Vec2 to = _wayPoint.value_or(_pointToMove);
  // The second copy is untouched by steering, so OnCollisionExit can put her back on course.
  _memoriedVelocity = _desiredVelocity = Normalized(to - Vec2(GetNode()->Position())) * _speed;
  Rotate(_pointToMove);
}

// She crosses a game only in front of it: to its nearer front corner, along its front, and on from the further one.
std::optional<Vec2> PersonageMovementController::WayRound() const {
  const Vec2 at = GetNode()->Position(), to = _pointToMove;
  // Also keeps way_y from dividing by a difference close to zero.
  if (std::abs(to.x - at.x) < kArrived) return std::nullopt;
  const float heading = to.x > at.x ? 1.f : -1.f;
  const auto ahead = [&](float x) { return (x - at.x) * heading; };  // how far along her way
  const auto way_y = [&](float x) { return at.y + (to.y - at.y) * (x - at.x) / (to.x - at.x); };
  std::optional<Vec2> corner;
  float nearest = std::numeric_limits<float>::max();
  for (const Rect& game : _games) {
    const float front = game.min.y - kFront;
    const float nearer = heading > 0 ? game.min.x : game.max.x, further = heading > 0 ? game.max.x : game.min.x;
    if (ahead(further) <= 0 || ahead(nearer) >= ahead(to.x)) continue;  // behind her, or beyond where she goes
    const float in = ahead(nearer) > 0 ? nearer : at.x, out = ahead(further) < ahead(to.x) ? further : to.x;
    // The way is straight, so its highest point over the game is at one end. Only the first game
    // along it counts, as HeadOn asks again at each corner.
    if (std::max(way_y(in), way_y(out)) <= front || ahead(in) >= nearest) continue;
    nearest = ahead(in);
    // From (0, 0) to (10, 0), past a game from x 4 to 6 with its front edge at y -1, she first
    // makes for (3.7, -1.15). There the near side is within kRound + kArrived, so the next corner
    // is (6.3, -1.15), and from that one the game is behind her.
    corner = ahead(nearer) > kRound + kArrived ? Vec2(nearer - heading * kRound, front)
                                               : Vec2(further + heading * kRound, std::min(at.y, front));
    if (ahead(corner->x) > ahead(to.x)) corner->x = to.x;
  }
  return corner;
}

void PersonageMovementController::StopRandomMoving() {
  isMoving = false;
  _desiredVelocity = {};
  _rb->Halt();
}

float PersonageMovementController::StartMovingTo(Vec3 toPoint, Callback<> action) {
  // In this case the action isn't run either, so a caller can't count on it.
  if (!initialized) return 0;
  Rotate(Vec2(toPoint));
  _doll->AnimationController()->SetWalkAnimation();
  isMoving = false;
  // A walk of 4 units at speed 1.2 takes 2.4 seconds.
  const float seconds = glm::distance(GetNode()->Position(), toPoint) * _speed * kScriptedSecondsPerUnit;
  Tween::Move(GetNode(), WithZ(ClampInto(toPoint, _bounds), toPoint.z), seconds).Ease(Ease::Linear).Then(action);
  return seconds;
}

// This goes by node, so it also ends tweens that something else has put on hers.
void PersonageMovementController::StopMovingTo() { Tween::KillAll(GetNode()); }

void PersonageMovementController::Rotate(bool toRight) {
  _skeletonBody->SetLocalAngles({0, toRight ? 180 : 0, 0});
  toRight ? _doll->SkinsController()->Flip() : _doll->SkinsController()->ResetFlip();
  _direction = toRight ? 1 : -1;
}

void PersonageMovementController::OnPhysicsStep() {
  // A doll who stands is not left sliding by one who brushed past.
  _rb->velocity = IsWalking() ? _desiredVelocity : Vec2();
  _oldPosition = GetNode()->Position().x;
}

void PersonageMovementController::OnFrame() {
  if (!IsWalking()) return;
  if (_oldPosition == GetNode()->Position().x) ReStartRandomMoving();
  KeepInBounds();
  // The distance is signed by her facing, so a corner she has overshot in a long frame counts as
  // reached too.
  if (_wayPoint && (_wayPoint->x - GetNode()->Position().x) * static_cast<float>(_direction) < kArrived) HeadOn();
  if (std::abs(_pointToMove.x - GetNode()->Position().x) >= kArrived) return;
  // She stops only where she is in no game's way.
  if (Random::Int(0, 2) == 0 || !PlayAreas::Now().IsClear(GetNode()->Position())) return WalkOn(FarPoint());
  // Random::Int leaves out its upper end, so the draw is 0 or 1, and on clear ground she gets here
  // about half the time.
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
  // Heading right at (3, 1) with the middle at y 2, she is sent towards (-2, 6), which
  // StartRandomMoving then clamps into the area.
  WalkOn(at + kEscape * Vec2(_pointToMove.x > at.x ? -1 : 1, at.y < _bounds.Center().y ? 1 : -1));
}

void PersonageMovementController::KeepInBounds() {
  const Vec2 at = GetNode()->Position();
  if (_bounds.Contains(at)) return;
  // The tests below use the position read before this correction, or they could no longer tell
  // which edge she had crossed.
  CorrectPosition();
  if (at.x > _bounds.max.x || at.x < _bounds.min.x) WalkOn(FarPoint());
  if (at.y > _bounds.max.y) _desiredVelocity.y -= kEdgeNudge;
  if (at.y < _bounds.min.y) _desiredVelocity.y += kEdgeNudge;
}

void PersonageMovementController::OnCollisionStay(const Contact& contact) {
  if (!isMoving) return;
  const float away = contact.other_node->Position().y > GetNode()->Position().y ? -1 : 1;
  // From a level walk, ten contacts bring her to 5 units a second away from the other, and then no
  // more is added.
  if (_desiredVelocity.y * away < kMostSteering) _desiredVelocity.y += kSteering * away;
}

void PersonageMovementController::OnCollisionExit(const Contact&) {
  if (isMoving) _desiredVelocity = _memoriedVelocity;
}

}  // namespace Location
