/*
 * Turns a target or a blast centre into an impulse or a force on a body.
 */
#include "toolkit/shortcuts/physics_extensions.h"

namespace Rigidbody2DExtensions {

void JumpTo(Ref<Body> body, Vec2 target, float angle) {
  constexpr float kEarthGravity = 9.81f;  // whatever the body's own
  const Vec2 way = target - Vec2(body->GetNode()->Position());
  const float reach = std::abs(way.x), slope = std::tan(angle * kRadiansPerDegree);
  // For a target 4 to the side at the same height and 45 degrees, this is 4 * 9.81 / 1 = 39.24, a
  // speed of about 6.26.
  const float speed_squared = (reach + way.y / slope) * kEarthGravity / std::sin(2 * angle * kRadiansPerDegree);
  if (!std::isfinite(speed_squared) || speed_squared <= 0) return;
  body->AddImpulse(Normalized(Vec2(way.x, reach * slope)) * std::sqrt(speed_squared) * body->mass);
}

void AddExplosionForce(Ref<Body> body, float force, Vec3 position, float radius) {
  const Vec3 away = body->GetNode()->Position() - position;
  // Fades linearly: half the force at half the radius, none at the radius.
  body->AddForce(Normalized(away) * force * (1 - glm::length(away) / radius));
}

}  // namespace Rigidbody2DExtensions
