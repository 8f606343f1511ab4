// Throws and blasts for bodies, and a search of an area.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace Rigidbody2DExtensions {

// One impulse that lobs the body towards the target, `angle` above the level. It lands exactly there only at the same
// height; the games are tuned to that. A target that the formula cannot reach gives no impulse.
void JumpTo(Ref<Body> body, Vec2 target, float angle);
// Beyond the radius it pulls.
void AddExplosionForce(Ref<Body> body, float force, Vec3 position, float radius);

}  // namespace Rigidbody2DExtensions

namespace Additions::Extensions::RectExtensions {

// The T on at most `maxTarget` colliders of the layer "Rect" in the area.
template <class T>
std::vector<Ref<T>> CheckAreaForTarget(const Rect& area, int maxTarget) {
  std::vector<Ref<T>> targets;
  for (const Ref<Collider>& collider : Physics::Overlapping(Convex::Box(area.Center(), area.Size(), 0), {"Rect"})) {
    if (std::abs(collider->GetNode()->Position().z) > 1 || maxTarget-- <= 0) continue;
    if (const Ref<T> target = collider->Get<T>()) targets.push_back(target);
  }
  return targets;
}

}  // namespace Additions::Extensions::RectExtensions
