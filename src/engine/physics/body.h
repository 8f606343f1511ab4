// A body moves its node by the laws of physics, with the colliders on that node and below it. Whatever else moves the
// node wins: the body carries on from there. A disabled body takes its colliders out of the world.
// Fields may be written at any time and count from the next step. Speeds are units or degrees a second.
#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Collider;

// A kinematic body keeps its velocity, feels nothing and pushes dynamic ones aside.
NAMED_ENUM(BodyType, Dynamic, Kinematic, Static);

class Body : public Component {
 public:
  AUTHORED(Body, Component, type, mass, gravity_scale, damping, spin_damping, fixed_rotation, continuous, velocity,
           spin);

  // These three act only on a dynamic body. A force or torque lasts for the next step.
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  // Travels there during the next step, pushing and being stopped on the way. Its velocity stays as it is.
  void MoveTo(Vec2 position) { _destination = position; }
  void Halt();

  // Whether any of its colliders touches that one.
  bool IsTouching(const Ref<Collider>& other) const;

  BodyType type = BodyType::Dynamic;
  float mass = 1;
  float gravity_scale = 1;
  float damping = 0;
  float spin_damping = 0.05f;
  bool fixed_rotation = false;
  bool continuous = false;  // never passes through other dynamic bodies, however fast
  Vec2 velocity;
  float spin = 0;  // anticlockwise

 private:
  friend class Collider;
  friend class Solver;

  void RejoinColliders();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnPoseChanged() override { _displaced = true; }

  b2Body* _solid = nullptr;
  Vec2 _force;
  float _torque = 0;
  std::optional<Vec2> _destination;
  Vec2 _velocity_before_step;
  float _angle_before_step = 0;  // radians
  bool _displaced = false, _destroyed = false;
};

}  // namespace engine
