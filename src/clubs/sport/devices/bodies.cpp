/*
 * Sets loose things moving through their bodies: a ball drops at a fixed speed or is thrown at its
 * aim, and cubes and pillows hop upwards.
 */
#include "clubs/sport/devices/bodies.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace Location::SportClub {

REGISTER(LooseBody);
REGISTER(SportBallController);
REGISTER(PillowCubeController);
REGISTER(TrampolinePillowController);
REGISTER(BalloonController);

namespace {

constexpr float kSpeedThroughBasket = 5;
constexpr float kWeakestBounce = 0.1f, kStrongestBounce = 0.4f;

}  // namespace

void SportBallController::StartFalling() { Get<Body>()->velocity = {0, -kSpeedThroughBasket}; }

void SportBallController::AddForceAtStartPosition(Vec3 start) {
  if (const Ref<Node> aim = World::FindTagged("BallForcePos")) {
    // Normalizing leaves only the direction, so the throw is equally strong from near and far:
    // with force 3, an aim 2 or 10 units to the right gives (3, 0).
    Get<Body>()->AddImpulse(Normalized(Vec2(aim->Position() - GetNode()->Position())) * force);
  } else {
    GetNode()->SetPosition(Vec2(start));
  }
}

Asset<Picture> SportBallController::GetSprite() const { return FindBelow<Sprite>()->picture; }

void PillowCubeController::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetNode()->HasTag("Player")) Up();
}

// Draws a new strength on each call, so pillows kicked together hop unevenly.
void TrampolinePillowController::Up() { Get<Body>()->AddImpulse({0, Random::Float(kWeakestBounce, kStrongestBounce)}); }

}  // namespace Location::SportClub
