// Mirrors the bodies, solid colliders and joints in a Box2D world, steps it, and moves the nodes. Triggers and queries
// never get here. The physics sources' own.
#pragma once

#include <vector>

#include "engine/physics/box2d.h"

namespace engine {

class Body;
class Joint;
struct Presence;

// Where two fixtures touched in a step.
struct Collision {
  const Presence *a, *b;
  Vec2 normal;             // points at `a`
  Vec2 relative_velocity;  // of `b`, before the step
  std::vector<Vec2> points;
};

class Solver : b2ContactFilter, b2ContactListener, b2DestructionListener {
 public:
  static constexpr float kLeastMass = 1e-4f;

  static Solver& Get();

  void Add(Body& body);
  void Remove(Body& body);
  void Remove(Presence& presence);
  void Add(Joint& joint) { _joints.push_back(&joint); }
  void Remove(Joint& joint);
  void Release(Joint& joint);

  Vec2 Gravity() const { return FromBox2d(_world.GetGravity()); }
  void SetGravity(Vec2 gravity);

  std::vector<Collision> Step();

 private:
  Solver();

  static void PushSettings(Body& body);
  static void PushMotion(Body& body);
  static void Weigh(Body& body);
  void PushCollider(Presence& presence);
  void PushJoint(Joint& joint);
  void DropFixtures(Presence& presence);
  void WakeAround(const Presence& presence);
  static void Pull(Body& body);
  void PullBodies();
  static Collision Describe(b2Contact& contact);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  b2World _world;
  b2Body* _ground;  // what joints to the world hold on to
  std::vector<Body*> _bodies;
  std::vector<Joint*> _joints;
  // A fast bounce can begin and end inside one step.
  std::vector<std::pair<b2Contact*, Collision>> _begun;
  std::vector<Collision> _collisions;
};

}  // namespace engine
