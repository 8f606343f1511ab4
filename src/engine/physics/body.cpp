/*
 * Gathers pushes on a body and ties its colliders and the solver to its life. Coming and going, it
 * adds itself to or removes itself from the solver, and has live colliders below it rejoin.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/solver.h"

namespace engine {

REGISTER(Body);

void Body::AddForce(Vec2 force) {
  if (type == BodyType::Dynamic) _force += force;
}

void Body::AddTorque(float torque) {
  if (type == BodyType::Dynamic) _torque += torque;
}

void Body::AddImpulse(Vec2 impulse) {
  // Changes the velocity at once, unlike a force: an impulse of 6 on a mass of 2 adds 3. The least
  // mass keeps a mass of 0 from dividing by zero.
  if (type == BodyType::Dynamic) velocity += impulse / std::max(mass, Solver::kLeastMass);
}

void Body::Halt() {
  velocity = {};
  spin = 0;
}

bool Body::IsTouching(const Ref<Collider>& other) const {
  return std::ranges::any_of(FindAllBelow<Collider>(), [&](const Ref<Collider>& collider) {
    // A collider below may belong to another body, so its owner is checked too.
    return collider->IsTouching(other) && collider->GetBody().Get() == this;
  });
}

void Body::RejoinColliders() {
  for (const Ref<Collider>& collider : FindAllBelow<Collider>()) {
    if (collider->IsLive()) collider->Rejoin();
  }
}

void Body::OnEnabled() {
  WatchPose();
  Solver::Get().Add(*this);
  RejoinColliders();
}

void Body::OnDisabled() {
  Solver::Get().Remove(*this);
  // If the body itself is still enabled, its colliders are left as they are.
  if (!IsEnabled()) RejoinColliders();
}

void Body::OnDestroyed() {
  _destroyed = true;
  RejoinColliders();
}

}  // namespace engine
