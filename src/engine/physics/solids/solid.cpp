/*
 * Builds the Bullet shape of each kind of solid and tells the solid space when one is switched on
 * or off. A body whose solid is not live is moved here instead of by Bullet.
 */
#include "engine/physics/solids/solid.h"

#include "engine/core/clock.h"
#include "engine/physics/solids/solid_space.h"

namespace engine {
namespace {

constexpr float kSkin = 0.004f;  // the solver keeps shapes with corners this far apart
constexpr int kHullSides = 12;

std::unique_ptr<btConvexShape> WithFaces(std::unique_ptr<btPolyhedralConvexShape> shape) {
  shape->setMargin(kSkin);
  // This fills in the face planes that EntryInto reads; without it getConvexPolyhedron gives null.
  shape->initializePolyhedralFeatures();
  return shape;
}

}  // namespace

REGISTER(Solid);
REGISTER(SolidSphere);
REGISTER(SolidBox);
REGISTER(SolidHull);
REGISTER(SolidBody);

void Solid::OnEnabled() { SolidSpace::Add(*this); }
void Solid::OnDisabled() { SolidSpace::Remove(*this); }

std::unique_ptr<btConvexShape> SolidSphere::MakeShape(Vec3 scale) const {
  // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 1) gives
  // 1.
  return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btConvexShape> SolidBox::MakeShape(Vec3 scale) const {
  // Bullet takes half sizes and counts the margin inside them, so even a flat box keeps a core
  // thicker than nothing.
  return WithFaces(std::make_unique<btBoxShape>(ToBullet(glm::max(size * scale / 2.f, 2 * kSkin))));
}

std::unique_ptr<btConvexShape> SolidHull::MakeShape(Vec3 scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // Points are taken from `center`, since the rigid body's origin lies there.
  const auto add = [&](Vec3 point) { hull->addPoint(ToBullet((point - center) * scale)); };
  std::ranges::for_each(points, add);
  for (const Vec2& ring : profile) {
    for (int side = 0; side < kHullSides; ++side) add({Direction(360.f * side / kHullSides) * ring.x, ring.y});
  }
  return WithFaces(std::move(hull));
}

void SolidBody::OnPhysicsStep() {
  const Ref<Solid> solid = Get<Solid>();
  if (kinematic || (solid && solid->IsLive())) return;
  // The force is used up here, and the new velocity already moves the node in this step.
  velocity += (kSolidGravity * gravity_scale + std::exchange(_force, {}) / mass) * kPhysicsStep;
  RawNode().MoveBy(velocity * kPhysicsStep);
}

std::optional<SolidHit> Solids::CastRay(Vec3 origin, Vec3 direction, float length) {
  return SolidSpace::CastRay(origin, Normalized(direction), length);
}

}  // namespace engine
