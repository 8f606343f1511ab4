/*
 * Sends the float along its marked path and back with one doll, then lets her go. The taker starts
 * the ride, and one flag covers both ways, so that nobody else can board until it is over. Toys
 * touching the float are kept in a list, which pauses the movement while it has entries.
 */
#include "clubs/water/pools/lifebuoy_ride.h"

#include "engine/animation/tween/tween.h"
#include "engine/physics/collider.h"

namespace Location::WaterClub {
namespace {

constexpr float kBoardingSeconds = 1;
// The way out ends in a flourish, which the way back cuts.
constexpr size_t kFlourishStart = 26, kFlourishPoints = 5;

}  // namespace

REGISTER(MovementLifeBuoyController);
REGISTER(LifeBuoyTaker);

// The way back leaves out points 26 to 30 and is then reversed. Of 40 points, 35 remain; of 20,
// just the last is dropped.
void MovementLifeBuoyController::OnFirstFrame() {
  for (const Ref<Node>& point : pathHolder->Children()) forwardPath.push_back(point->Position());
  backPath = forwardPath;
  const size_t first = std::min(kFlourishStart, backPath.size() - 1);
  backPath.erase(backPath.begin() + first, backPath.begin() + std::min(first + kFlourishPoints, backPath.size()));
  std::ranges::reverse(backPath);
}

// The flag is set before the boarding delay, so a second call in that second is ignored.
void MovementLifeBuoyController::MoveForward(Ref<Activity> target) {
  if (std::exchange(move, true)) return;
  Tween::Path(GetNode(), forwardPath, movementTime, PathShape::CatmullRom)
      .Ease(Ease::Linear)
      .Delay(kBoardingSeconds)
      .Then(this, [this, target] { MoveBack(target); });
}

// The flag is cleared before the doll is let go. She may have left during the ride, so she is
// released only if still inside the float's node.
void MovementLifeBuoyController::MoveBack(Ref<Activity> target) {
  Tween::Path(GetNode(), backPath, movementTime, PathShape::CatmullRom).Ease(Ease::Linear).Then(this, [this, target] {
    move = false;
    if (target && target->GetNode()->IsWithin(GetNode())) target->BreakAction(takerComponent);
  });
}

void MovementLifeBuoyController::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetNode()->HasTag("Toy")) _toys.push_back(other);
}

void MovementLifeBuoyController::OnTriggerExit(Ref<Collider> other) { std::erase(_toys, other); }

// Every frame, since a toy may be lying there before the ride starts.
void MovementLifeBuoyController::OnFrame() {
  if (move) _toys.empty() ? Tween::ResumeAll(GetNode()) : Tween::PauseAll(GetNode());
}

// Other items may lie on the float without setting it off.
void LifeBuoyTaker::Action(Ref<Activity> target) {
  if (target->activityType == ActivityType::PERSONAGE) controller->MoveForward(target);
}

}  // namespace Location::WaterClub
