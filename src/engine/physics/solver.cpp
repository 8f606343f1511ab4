/*
 * Mirrors bodies, colliders and joints into a Box2D world, steps it and writes the results back to
 * the nodes. A step pushes body settings, changed colliders, motion and joints, in that order,
 * then lets Box2D run, gathers the collisions and pulls the poses. User data links Box2D's objects
 * to their owners; the ground and the hosts of colliders without a Body carry none. A body's
 * `_displaced` flag marks that its node has the newer pose, and the listener calls made during the
 * step keep contacts that begin and end within it.
 */
#include "engine/physics/solver.h"

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/fixtures.h"
#include "engine/physics/joint.h"
#include "engine/physics/space.h"

namespace engine {
namespace {

constexpr Vec2 kEarthGravity{0, -9.81f};
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
// An outline that differs by less than this from its fixtures has only been rounded differently.
constexpr float kSameOutline = 1e-3f;
// How far a spring may stretch. Box2D pushes back from its longest length with an impulse of that length over the
// step: the largest float makes it infinite, and on a spring between two bodies that nothing moves (one held still by
// a finger as a kinematic body, tied to the world) infinity times no mass is NaN, which then carries the body off.
constexpr float kLongestStretch = 1e6f;

template <class T, class Box2dObject>
T* OwnerOf(Box2dObject* object) {
  // Gives null for a Box2D body that belongs to no Body, which callers use to tell such bodies
  // apart.
  return reinterpret_cast<T*>(object->GetUserData().pointer);
}

// In radians. It is read from the y axis, which mirroring left to right leaves alone.
float TurnOf(const Node& node) {
  // This is the image of the y axis: turned by 90 degrees it is (-1, 0), and atan2(1, 0) is a
  // quarter turn. A node scaled to nothing counts as unturned.
  const Vec2 up = node.WorldMatrix()[1];
  return up == Vec2() ? 0 : std::atan2(-up.x, up.y);
}

b2Transform FrameOf(const Node& node) { return {ToBox2d(Vec2(node.Position())), b2Rot(TurnOf(node))}; }

// Whole turns are kept, since hinges count them.
void PlaceAt(b2Body& solid, const Node& node) {
  // The remainder is the shortest way round: a solid at 370 degrees whose node is at 20 turns by
  // 10, to 380.
  const float turn = std::remainder(TurnOf(node) - solid.GetAngle(), 2 * kPi);
  solid.SetTransform(ToBox2d(Vec2(node.Position())), solid.GetAngle() + turn);
}

// No node has depth 0 and a root has 1, so a parent is always less deep than its children.
int DepthOf(const Ref<Node>& node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

bool IsMirrored(const Ref<Node>& node) { return node && glm::determinant(glm::mat2(node->WorldMatrix())) < 0; }

std::vector<Convex> ShapesIn(const b2Transform& frame, const std::vector<Convex>& shapes) {
  std::vector<Convex> local;
  for (const Convex& shape : shapes) {
    std::array<Vec2, Convex::kMaxPoints> points;
    // Takes world points into the frame by the inverse transform; the radius stays, as the frame
    // has no scale.
    std::ranges::transform(shape.Points(), points.begin(),
                           [&](Vec2 p) { return FromBox2d(b2MulT(frame, ToBox2d(p))); });
    local.emplace_back(std::span(points).first(shape.Points().size()), shape.Radius());
  }
  return local;
}

bool AreAlike(const Convex& a, const Convex& b) {
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kSameOutline; };
  return Near(a.Radius(), b.Radius(), kSameOutline) && std::ranges::equal(a.Points(), b.Points(), near);
}

void WakeWithNeighbours(b2Body& solid) {
  // Box2D skips sleeping bodies, so neighbours must wake as well to notice that a support or a
  // partner has changed.
  solid.SetAwake(true);
  for (b2ContactEdge* edge = solid.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2JointEdge* edge = solid.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

// `base` says what is joined; `own` and `other` are the anchors in the world.
b2Joint* MakeHinge(const HingeJoint& hinge, const b2JointDef& base, b2Vec2 own, b2Vec2 other) {
  b2RevoluteJointDef definition;
  // Initialize also takes the present angle between the bodies as zero, which is what the limits
  // count from. It puts both anchors at `own`, so the other body's is replaced below; if they lie
  // apart, the joint pulls them together.
  definition.Initialize(base.bodyA, base.bodyB, own);
  definition.localAnchorA = base.bodyA->GetLocalPoint(other);
  definition.collideConnected = base.collideConnected;
  if (hinge.limits) {
    definition.enableLimit = true;
    // The two limits may be given either way round.
    definition.lowerAngle = std::min(hinge.limits->x, hinge.limits->y) * kRadiansPerDegree;
    definition.upperAngle = std::max(hinge.limits->x, hinge.limits->y) * kRadiansPerDegree;
  }
  return base.bodyA->GetWorld()->CreateJoint(&definition);
}

b2Joint* MakeSpring(const SpringJoint& spring, const b2JointDef& base, b2Vec2 own, b2Vec2 other) {
  b2DistanceJointDef definition;
  definition.Initialize(base.bodyA, base.bodyB, other, own);
  definition.collideConnected = base.collideConnected;
  // Initialize has left the present distance between the anchors in `length`, which serves when
  // the spring names none.
  definition.length = std::max(spring.length.value_or(definition.length), b2_linearSlop);
  // Equal shortest and longest lengths make a rigid rod; otherwise the spring may range freely
  // between the two.
  definition.minLength = spring.frequency > 0 ? 0 : definition.length;
  definition.maxLength = spring.frequency > 0 ? kLongestStretch : definition.length;
  return base.bodyA->GetWorld()->CreateJoint(&definition);
}

// The spring is a motor that aims at the speed at which its torque would vanish, so however stiff it cannot blow up.
void DriveHinge(const HingeJoint& hinge, b2RevoluteJoint& solid) {
  const HingeSpring spring = hinge.spring.value_or(HingeSpring());
  // If the step were 0.02, stiffness 10 and damping 1 would give 1.2. At 0.5 radians off target
  // the pull is 5, so the motor aims at about 4.17 radians a second, with a torque of up to 5 from
  // rest and of none once at that speed.
  const float resistance = spring.damping + spring.stiffness * kPhysicsStep;
  // Without a spring, or with one of no stiffness and no damping, the hinge swings freely within
  // its limits.
  solid.EnableMotor(resistance > 0);
  if (resistance <= 0) return;
  const float pull = spring.stiffness * (spring.target * kRadiansPerDegree - solid.GetJointAngle());
  solid.SetMotorSpeed(pull / resistance);
  solid.SetMaxMotorTorque(std::abs(pull - resistance * solid.GetJointSpeed()));
}

// Done in every step, since the stiffness follows from masses that change with a body's type.
void TuneSpring(const SpringJoint& spring, b2DistanceJoint& solid) {
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, spring.frequency, spring.damping, solid.GetBodyA(), solid.GetBodyB());
  solid.SetStiffness(stiffness);
  solid.SetDamping(damping);
}

}  // namespace

Solver& Solver::Get() {
  // Never destroyed, so components that go late at exit can still reach it.
  static Solver& solver = *new Solver;
  return solver;
}

Solver::Solver() : _world(ToBox2d(kEarthGravity)) {
  _world.SetContactFilter(this);
  _world.SetContactListener(this);
  _world.SetDestructionListener(this);
  const b2BodyDef ground;
  // A static body without fixtures, to which joints with the world are tied.
  _ground = _world.CreateBody(&ground);
}

void Solver::Add(Body& body) {
  b2BodyDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body._solid = _world.CreateBody(&definition);
  // Makes the first PushSettings place the new solid at its node. Until then it is a static body
  // at the world's origin.
  body._displaced = true;
  _bodies.push_back(&body);
}

void Solver::Remove(Body& body) {
  WakeWithNeighbours(*body._solid);
  while (b2Fixture* fixture = body._solid->GetFixtureList()) DropFixtures(*OwnerOf<Presence>(fixture));
  _world.DestroyBody(std::exchange(body._solid, nullptr));
  std::erase(_bodies, &body);
}

void Solver::Remove(Presence& presence) {
  b2Body* host = presence.host;
  DropFixtures(presence);
  if (Body* body = host ? OwnerOf<Body>(host) : nullptr) Weigh(*body);
}

void Solver::Remove(Joint& joint) {
  Release(joint);
  std::erase(_joints, &joint);
}

void Solver::Release(Joint& joint) {
  // With `_solid` empty, the next PushJoint makes the joint anew if it is still in the list.
  if (joint._solid) _world.DestroyJoint(std::exchange(joint._solid, nullptr));
}

void Solver::SetGravity(Vec2 gravity) {
  _world.SetGravity(ToBox2d(gravity));
  // New gravity alone does not wake a sleeping body.
  for (Body* body : _bodies) body->_solid->SetAwake(true);
}

std::vector<Collision> Solver::Step() {
  // The order matters: weighing needs the body's type, motion must be set after changes of mass,
  // which can alter the speed, and spring stiffness is worked out from the final masses.
  for (Body* body : _bodies) PushSettings(*body);
  for (Presence* presence : Space::Get().TakeChanged(Space::kSolver)) PushCollider(*presence);
  for (Body* body : _bodies) PushMotion(*body);
  for (Joint* joint : _joints) PushJoint(*joint);

  _collisions.clear();
  _world.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  // Whatever began and still touches is described afresh below, so its early record is dropped.
  // What ended during the step is already in `_collisions`.
  _begun.clear();
  for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) _collisions.push_back(Describe(*contact));
  }
  PullBodies();
  return std::move(_collisions);
}

void Solver::PushSettings(Body& body) {
  // Indexed by the body's `type`, so the entries must stay in the order of BodyType.
  static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  b2Body& solid = *body._solid;
  const b2BodyType type = kTypes[static_cast<int>(body.type)];
  // Changes of type or fixed rotation make Box2D work the mass out again from the fixtures, so the
  // authored mass has to be restored by Weigh.
  const bool reweigh = solid.GetType() != type || solid.IsFixedRotation() != body.fixed_rotation ||
                       (type == b2_dynamicBody && solid.GetMass() != std::max(body.mass, kLeastMass));
  // Neighbours are woken before the move, while the contacts at the old place still exist.
  if (reweigh || body._displaced || solid.GetGravityScale() != body.gravity_scale) WakeWithNeighbours(solid);
  if (std::exchange(body._displaced, false)) PlaceAt(solid, body.RawNode());
  solid.SetType(type);
  solid.SetFixedRotation(body.fixed_rotation);
  solid.SetGravityScale(body.gravity_scale);
  solid.SetLinearDamping(body.damping);
  solid.SetAngularDamping(body.spin_damping);
  solid.SetBullet(body.continuous);
  if (reweigh) Weigh(body);
}

void Solver::PushMotion(Body& body) {
  b2Body& solid = *body._solid;
  const Vec2 position = FromBox2d(solid.GetPosition());
  // The speed that reaches the destination in exactly one step: 0.5 away with a step of 0.02 gives
  // 25 units a second. It is kept for Describe, since the step itself changes the solid's speed.
  body._velocity_before_step = body._destination ? (*body._destination - position) / kPhysicsStep : body.velocity;
  body._angle_before_step = solid.GetAngle();
  solid.SetLinearVelocity(ToBox2d(body._velocity_before_step));
  solid.SetAngularVelocity(body.fixed_rotation ? 0 : body.spin * kRadiansPerDegree);
  if (body._destination) {
    // Gravity or damping would make the body miss its destination. PushSettings writes the
    // authored values again in the next step.
    solid.SetGravityScale(0);
    solid.SetLinearDamping(0);
  }
  // The force is used up even if the body is not dynamic, in which case Box2D ignores it.
  if (body._force != Vec2()) solid.ApplyForceToCenter(ToBox2d(std::exchange(body._force, {})), true);
  if (body._torque != 0) solid.ApplyTorque(std::exchange(body._torque, 0), true);
}

// The mass is the authored one, spread evenly over the fixtures.
void Solver::Weigh(Body& body) {
  b2Body& solid = *body._solid;
  if (solid.GetType() != b2_dynamicBody) return;
  // Density is 1, so this gives the area as the mass, and the inertia that goes with it.
  solid.ResetMassData();
  b2MassData data;
  solid.GetMassData(&data);
  const float mass = std::max(body.mass, kLeastMass);
  // Inertia scales with mass: fixtures of mass 4 and inertia 6 under an authored mass of 2 give 3.
  // Fixtures without area, such as edges, have none to scale, so the mass itself is used; with
  // zero the body could never turn.
  data.I = data.mass > 0 && !solid.IsFixedRotation() ? data.I * mass / data.mass : mass;
  data.mass = mass;
  solid.SetMassData(&data);
}

void Solver::PushCollider(Presence& presence) {
  const Collider& collider = presence.collider;
  // Triggers get no fixtures, so Box2D never pushes anything out of them.
  if (collider.IsTrigger() || presence.shapes.empty()) return Remove(presence);

  Body* body = presence.body.Get();
  const Node& node = body ? body->RawNode() : collider.RawNode();
  // In the host's frame, a collider that merely travels with its body keeps the same outline.
  std::vector<Convex> shapes = ShapesIn(FrameOf(node), presence.shapes);
  // Keeping the fixtures keeps their contacts alive. A host without a Body only has to follow its
  // node; waking goes before and after the move, for the bodies at the old place and at the new
  // one.
  if (presence.host && OwnerOf<Body>(presence.host) == body &&
      std::ranges::equal(shapes, presence.host_shapes, AreAlike)) {
    if (body) return;
    WakeWithNeighbours(*presence.host);
    PlaceAt(*presence.host, node);
    return WakeAround(presence);
  }

  Remove(presence);
  const b2BodyDef immovable;
  // A collider without a Body gets a static host of its own, which DropFixtures destroys again.
  presence.host = body ? body->_solid : _world.CreateBody(&immovable);
  if (!body) PlaceAt(*presence.host, node);
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
  definition.density = 1;
  definition.friction = collider.Friction();
  definition.restitution = collider.Bounciness();
  for (const Convex& shape : shapes) AddFixtures(*presence.host, shape, definition, presence.fixtures);
  presence.host_shapes = std::move(shapes);
  // Adding fixtures has reset the mass to their area, so the authored one is put back.
  if (body) Weigh(*body);
  // Shapes too small for a fixture leave nothing to host; this also frees a host made just above.
  if (presence.fixtures.empty()) DropFixtures(presence);
  WakeAround(presence);
}

void Solver::DropFixtures(Presence& presence) {
  b2Body* host = std::exchange(presence.host, nullptr);
  if (!host) return;
  // Must come before the fixtures go, as their contacts lead to the neighbours.
  WakeWithNeighbours(*host);
  for (b2Fixture* fixture : std::exchange(presence.fixtures, {})) host->DestroyFixture(fixture);
  if (!OwnerOf<Body>(host)) _world.DestroyBody(host);
}

// Box2D lets a sleeping body sleep on when something is put into it.
void Solver::WakeAround(const Presence& presence) {
  // Without bodies there is nothing that could be asleep.
  if (_bodies.empty()) return;
  const Rect bounds = BoundsOf(presence.shapes);
  for (const Presence* other : Space::Get().Around({bounds.min - b2_aabbExtension, bounds.max + b2_aabbExtension})) {
    if (other->host) other->host->SetAwake(true);
  }
}

void Solver::PushJoint(Joint& joint) {
  // The user data of the ground is null, as is an unset `connected`, so a joint with the world
  // passes this test.
  if (joint._solid && OwnerOf<Body>(joint._solid->GetBodyA()) != joint.connected.Get()) Release(joint);
  const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
  const auto* spring = dynamic_cast<const SpringJoint*>(&joint);
  if (!joint._solid && (hinge || spring)) {
    const Ref<Body> body = joint.Get<Body>();
    b2JointDef base;
    base.bodyA = joint.connected ? joint.connected->_solid : nullptr;
    // A reference that was never set has the empty identity and means the world. One whose body
    // was destroyed keeps its identity, so `bodyA` stays null and no joint is made.
    if (joint.connected.Identity() == ObjectId()) base.bodyA = _ground;
    base.bodyB = body ? body->_solid : nullptr;
    base.collideConnected = joint.collides || !joint.connected;
    // A body that is switched off has no solid. The joint then stays unmade and is tried again in
    // every step.
    if (!base.bodyA || !base.bodyB || base.bodyA == base.bodyB) return;

    const Vec2 own = joint.RawNode().ToWorld(joint.anchor);
    Vec2 other = joint.connected_anchor.value_or(own);
    // With another body, the anchor is read in that body's space, and a spring without one takes
    // the body's origin. With the world it is already a world point.
    if (joint.connected && (joint.connected_anchor || spring)) {
      other = joint.connected->RawNode().ToWorld(joint.connected_anchor.value_or(Vec2()));
    }
    joint._solid = hinge ? MakeHinge(*hinge, base, ToBox2d(own), ToBox2d(other))
                         : MakeSpring(*spring, base, ToBox2d(own), ToBox2d(other));
    joint._solid->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
    // Creating a joint wakes nobody. The new joint makes the other body a neighbour, so both wake.
    WakeWithNeighbours(*base.bodyB);
  }
  if (hinge) DriveHinge(*hinge, static_cast<b2RevoluteJoint&>(*joint._solid));
  if (spring) TuneSpring(*spring, static_cast<b2DistanceJoint&>(*joint._solid));
}

void Solver::PullBodies() {
  // Parents first, so that a dynamic body is put back where it belongs after its parent has carried it off.
  std::vector<std::pair<int, Body*>> moving;
  for (Body* body : _bodies) {
    // A kinematic body that nothing drives has not moved, so its node is left alone.
    const bool driven = body->_velocity_before_step != Vec2() || body->spin != 0 || body->_destination;
    if (body->type == BodyType::Dynamic || (body->type == BodyType::Kinematic && driven)) {
      moving.emplace_back(DepthOf(body->GetNode()), body);
    }
  }
  std::ranges::stable_sort(moving, {}, &std::pair<int, Body*>::first);
  for (const auto& [depth, body] : moving) Pull(*body);
}

void Solver::Pull(Body& body) {
  const b2Body& solid = *body._solid;
  // The speed towards a destination was made up for one step, so the authored velocity is kept
  // instead of being overwritten by it.
  if (!std::exchange(body._destination, std::nullopt)) body.velocity = FromBox2d(solid.GetLinearVelocity());
  if (body.type == BodyType::Dynamic) body.spin = solid.GetAngularVelocity() * kDegreesPerRadian;
  // A sleeping solid has not moved, but its node may have been carried off by a parent and must
  // then be put back.
  if (!solid.IsAwake() && !body._displaced) return;

  Node& node = body.RawNode();
  if (body._displaced || solid.GetAngle() != body._angle_before_step) {
    const float turn = std::remainder(solid.GetAngle() - TurnOf(node), 2 * kPi);
    // Under a mirrored parent a local turn appears the other way round. The change is applied on
    // top of the local rotation, so tilts about other axes survive.
    const Quat change = glm::angleAxis(IsMirrored(node.Parent()) ? -turn : turn, Vec3(0, 0, 1));
    node.SetLocalRotation(glm::normalize(change * node.LocalRotation()));
  }
  node.SetPosition(FromBox2d(solid.GetPosition()));
  node.WorldMatrix();  // only a pose that has been read reports its next change
  // Cleared after the writes above, so that they do not count as a move from outside.
  body._displaced = false;
}

Collision Solver::Describe(b2Contact& contact) {
  const auto velocity = [](b2Fixture* fixture) {
    const Body* body = OwnerOf<Body>(fixture->GetBody());
    // The speed from before the step shows how hard the two met; afterwards the impact has already
    // been resolved.
    return body ? body->_velocity_before_step : Vec2();
  };
  b2Fixture *a = contact.GetFixtureA(), *b = contact.GetFixtureB();
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal points from a to b, so the negated one points at a. If a falls at (0, -5) onto
  // something still, the relative velocity is (0, 5).
  Collision collision{OwnerOf<Presence>(a), OwnerOf<Presence>(b), -FromBox2d(manifold.normal),
                      velocity(b) - velocity(a)};
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i) collision.points.push_back(FromBox2d(manifold.points[i]));
  return collision;
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Space::Get().Meet(*OwnerOf<Presence>(a), *OwnerOf<Presence>(b));
}

// Described at once, because the contact has no points left by the time it ends.
void Solver::BeginContact(b2Contact* contact) { _begun.emplace_back(contact, Describe(*contact)); }

void Solver::EndContact(b2Contact* contact) {
  const auto begun = std::ranges::find(_begun, contact, &std::pair<b2Contact*, Collision>::first);
  // It began in an earlier step, which has already reported it, or ended outside a step, when
  // `_begun` is empty.
  if (begun == _begun.end()) return;
  _collisions.push_back(std::move(begun->second));
  _begun.erase(begun);
}

// Box2D calls this when a destroyed body takes its joints along. The pointer must go, or Release
// would destroy the joint a second time.
void Solver::SayGoodbye(b2Joint* joint) { OwnerOf<Joint>(joint)->_solid = nullptr; }

}  // namespace engine
