// Physics in three dimensions, apart from the flat kind. A solid gives its node a shape, in the node's own units; a
// SolidBody beside it lets the node fall, roll and be pushed. Without one it stands wherever its node is put.
// Whatever else moves the node wins, and fields may be written at any time: they count from the next step.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class btConvexShape;

namespace engine {

inline constexpr Vec3 kSolidGravity{0, -9.81f, 0};

class Solid : public Component {
 public:
  AUTHORED(Solid, Component, center, trigger, friction, bounciness);

  Vec3 center;           // of the shape, and of its mass
  bool trigger = false;  // only notices what enters it
  // Those of two solids that meet are multiplied.
  float friction = 0.6f;
  float bounciness = 0;

 private:
  friend class SolidSpace;

  // Round `center`. It is made anew each time that the solid is switched on.
  virtual std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;
};

class SolidSphere : public Solid {
 public:
  AUTHORED(SolidSphere, Solid, radius);

  float radius = 0.5f;

 private:
  std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
};

class SolidBox : public Solid {
 public:
  AUTHORED(SolidBox, Solid, size);

  Vec3 size{1};

 private:
  std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
};

// The smallest convex shape round the points, and round a profile of (radius, z) turned about the z axis.
class SolidHull : public Solid {
 public:
  AUTHORED(SolidHull, Solid, points, profile);

  std::vector<Vec3> points;
  std::vector<Vec2> profile;

 private:
  std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
};

// Speeds are units or degrees a second. While its solid is switched off it flies on through everything.
class SolidBody : public Component {
 public:
  AUTHORED(SolidBody, Component, kinematic, mass, gravity_scale, damping, spin_damping, fixed_rotation, continuous,
           velocity, spin);

  // A force lasts for the next step.
  void AddForce(Vec3 force) { _force += force; }
  void AddSpinImpulse(Vec3 impulse) { _spin_impulse += impulse; }
  void Halt() { velocity = spin = _force = _spin_impulse = {}; }

  bool kinematic = false;  // goes only where its node is put
  float mass = 1;
  float gravity_scale = 1;
  float damping = 0;  // the share of the speed that is lost in a second
  float spin_damping = 0.05f;
  bool fixed_rotation = false;
  bool continuous = false;  // never passes through anything, however fast or thin
  Vec3 velocity, spin;

 private:
  friend class SolidSpace;

  void OnPhysicsStep() override;

  Vec3 _force, _spin_impulse;
};

struct SolidContact {
  Ref<Solid> other;
  Vec3 point;
  Vec3 normal;  // points at the receiver
};

// What a component implements to hear of the solid on its node. One of the two must have a body that is not
// kinematic. Calls come after the step, to both sides, and may change anything.
class SolidListener {
 public:
  virtual ~SolidListener() = default;

  virtual void OnSolidCollision(const SolidContact&) {}
  virtual void OnSolidTrigger(Ref<Solid> /*other*/) {}
};

struct SolidHit {
  Ref<Solid> solid;
  Vec3 point;
  float distance = 0;
};

class Solids {
 public:
  // The nearest solid along a ray, leaving out triggers and those that it starts in.
  static std::optional<SolidHit> CastRay(Vec3 origin, Vec3 direction, float length);
};

}  // namespace engine
