/*
 * Runs the Bullet world that holds the live solids, and casts rays against them. In a step, poses
 * and fields go from nodes and components into the rigid bodies, the world advances in slices, and
 * the results go back before any listener is called. A node's pose version shows whether something
 * else has moved it since, in which case its pose replaces Bullet's. Pairs that touched in the
 * last step are remembered, so that listeners hear only of new meetings.
 */
#include "engine/physics/solids/solid_space.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A step is cut into slices, so many that no continuous body moves further than a part of its own thickness in one.
constexpr int kFewestSlices = 3, kMostSlices = 64;
constexpr float kThicknessPerSlice = 0.25f;
// Bullet keeps contact points for shapes that are merely close; beyond this gap they need an
// impulse to count as touching.
constexpr float kTouchingGap = 0.01f;

// Never destroyed at exit: solids may outlive the statics.
std::unique_ptr<SolidSpace>& space = *new std::unique_ptr<SolidSpace>;

// The shortest side of the box round the shape in its own axes: a sphere's diameter, or 0.1 for a
// plank of 4 by 0.1 by 2.
float ThicknessOf(const btConvexShape& shape) {
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  return size[size.minAxis()];
}

// How far along a ray, given in the shape's own space, the shape begins. Bullet's own casts are too coarse for rays
// of a hundredth of a unit.
std::optional<float> EntryInto(const btConvexShape& shape, Vec3 origin, Vec3 direction) {
  // The ray is inside a convex shape from the last face it crosses inwards to the first it crosses
  // outwards. From (-2, 0, 0) along x, a cube with faces at -0.5 and 0.5 has its entry at 1.5 and
  // its exit at 2.5.
  float entry = -INFINITY, exit = INFINITY;
  if (shape.isPolyhedral()) {
    const auto& faces = static_cast<const btPolyhedralConvexShape&>(shape).getConvexPolyhedron()->m_faces;
    for (int i = 0; i < faces.size(); ++i) {
      const btScalar* plane = faces[i].m_plane;
      const Vec3 normal(plane[0], plane[1], plane[2]);
      const float height = glm::dot(normal, origin) + plane[3], climb = glm::dot(normal, direction);
      if (climb < 0) entry = std::max(entry, -height / climb);
      if (climb > 0) exit = std::min(exit, -height / climb);
      // The ray runs parallel to this face and outside it, so it can never get in.
      if (climb == 0 && height > 0) return {};
    }
  } else {
    // Whatever is not polyhedral is taken for a sphere, so a new kind of round shape needs its own
    // branch. The direction must have length 1: from 3 away, straight at radius 1, `nearest` is 3,
    // half the chord is 1 and the entry is 2.
    const float radius = static_cast<const btSphereShape&>(shape).getRadius();
    const float nearest = -glm::dot(origin, direction);
    const float half_chord_squared = radius * radius - glm::dot(origin, origin) + nearest * nearest;
    if (half_chord_squared < 0) return {};
    entry = nearest - std::sqrt(half_chord_squared);
  }
  // A negative entry means that the ray starts inside the shape or past it.
  return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

void StepSolids() { SolidSpace::Step(); }

}  // namespace

FRAME_SYSTEM(Phase::Simulation, StepSolids);

// Gravity is set on each body in TakeMotion, since it depends on the body's own scale.
SolidSpace::SolidSpace() { _world.setGravity({0, 0, 0}); }

SolidSpace::~SolidSpace() = default;

void SolidSpace::Add(Solid& solid) {
  if (!space) space = std::make_unique<SolidSpace>();
  // Only notes the solid; its shape and rigid body wait for Prepare, in the next step or ray cast.
  space->_members.push_back({.solid = &solid, .serial = space->_next_serial++});
}

void SolidSpace::Remove(Solid& solid) {
  const auto member = std::ranges::find(space->_members, &solid, [](const Member& each) { return each.solid.Get(); });
  // The world holds a bare pointer, so it must let go before the erased member destroys its rigid
  // body.
  if (member->rigid) space->_world.removeRigidBody(member->rigid.get());
  space->_members.erase(member);
  if (space->_members.empty()) space.reset();
}

void SolidSpace::Prepare(Member& member) {
  // Looked up again as long as there is none, so a body may be added after its solid.
  if (!member.body) member.body = member.solid->Get<SolidBody>();
  const bool dynamic = member.body && member.body->IsEnabled() && !member.body->kinematic;
  // A switch between dynamic and not dynamic needs a new rigid body, because Bullet chooses the
  // collision group when a body is added to the world.
  if (!member.rigid || dynamic != member.is_dynamic) {
    Build(member, dynamic);
  } else if (member.pose_version != member.solid->RawNode().PoseVersion()) {
    TakePose(member);
  }
}

void SolidSpace::Build(Member& member, bool dynamic) {
  if (member.rigid) _world.removeRigidBody(member.rigid.get());
  if (!member.shape) member.shape = member.solid->MakeShape(glm::abs(member.solid->RawNode().WorldScale()));
  member.is_dynamic = dynamic;
  // Mass 0 makes the body static for Bullet. The 1 only marks it as dynamic, until TakeMotion sets
  // the authored mass.
  member.rigid = std::make_unique<btRigidBody>(dynamic ? 1 : 0, nullptr, member.shape.get());
  // Members live in a list, so this address holds while others come and go.
  member.rigid->setUserPointer(&member);
  // The body never falls asleep, so changed fields act without a call to wake it.
  if (dynamic) member.rigid->setActivationState(DISABLE_DEACTIVATION);
  TakePose(member);
  _world.addRigidBody(member.rigid.get());
}

void SolidSpace::TakePose(Member& member) {
  const Node& node = member.solid->RawNode();
  const Quat turn = glm::normalize(node.Rotation());
  member.rigid->setCenterOfMassTransform(
      btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(node.ToWorld(member.solid->center))));
  member.pose_version = node.PoseVersion();
}

void SolidSpace::TakeMotion(Member& member) {
  btRigidBody& rigid = *member.rigid;
  const Solid& solid = *member.solid;
  rigid.setFriction(solid.friction);
  rigid.setRestitution(solid.bounciness);
  // The flag is cleared before it is set anew, so `trigger` can be switched both ways. Bullet
  // still finds the contacts of such a body but does not push it.
  const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rigid.setCollisionFlags(solid.trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
  if (!member.is_dynamic) return;

  SolidBody& body = *member.body;
  btVector3 inertia(0, 0, 0);
  // An inertia of zero tells Bullet that the body cannot turn.
  if (!body.fixed_rotation) member.shape->calculateLocalInertia(body.mass, inertia);
  rigid.setMassProps(body.mass, inertia);
  // The torque impulse below goes through the world inertia, which has to match the new mass
  // first.
  rigid.updateInertiaTensor();
  rigid.setDamping(body.damping, body.spin_damping);
  rigid.setGravity(ToBullet(kSolidGravity * body.gravity_scale));
  // Speeds are set before the impulses, which add to them; the other way round they would wipe the
  // impulses out.
  rigid.setLinearVelocity(ToBullet(body.velocity));
  rigid.setAngularVelocity(ToBullet(body.spin * kRadiansPerDegree));
  // Given as an impulse for the whole step, because Bullet clears forces after each slice.
  rigid.applyCentralImpulse(ToBullet(std::exchange(body._force, {}) * kPhysicsStep));
  rigid.applyTorqueImpulse(ToBullet(std::exchange(body._spin_impulse, {})));
}

void SolidSpace::GiveBack(Member& member) {
  if (!member.is_dynamic) return;
  Node& node = member.solid->RawNode();
  const btTransform& pose = member.rigid->getCenterOfMassTransform();
  const btQuaternion turn = pose.getRotation();
  // Rotation comes first, since the move below depends on where the turned node puts `center`. If
  // that is at (0, 1, 0) and Bullet's is at (0, 3, 0), the node moves by (0, 2, 0).
  if (!member.body->fixed_rotation) node.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  node.MoveBy(FromBullet(pose.getOrigin()) - node.ToWorld(member.solid->center));
  // Taken after our own writes, so that Prepare does not mistake them for a move from outside.
  member.pose_version = node.PoseVersion();
  member.body->velocity = FromBullet(member.rigid->getLinearVelocity());
  member.body->spin = FromBullet(member.rigid->getAngularVelocity()) * kDegreesPerRadian;
}

int SolidSpace::SliceCount() const {
  float slices = kFewestSlices;
  for (const Member& member : _members) {
    if (!member.is_dynamic || !member.body->continuous) continue;
    const float way = member.rigid->getLinearVelocity().length() * kPhysicsStep;
    // A body 0.25 thick may go 0.0625 in a slice, so a way of 0.5 needs 8. The fastest continuous
    // body sets the count for the whole world.
    slices = std::max(slices, std::ceil(way / (ThicknessOf(*member.shape) * kThicknessPerSlice)));
  }
  return int(std::min<float>(slices, kMostSlices));
}

void SolidSpace::NoteMeetings(Meetings& meetings) {
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    const auto& first = *static_cast<const Member*>(manifold.getBody0()->getUserPointer());
    const auto& second = *static_cast<const Member*>(manifold.getBody1()->getUserPointer());
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      // The ordered serials give a pair one key whichever body comes first, and its first contact
      // point in the step is kept. Bullet's normal points from the second body to the first.
      meetings.try_emplace(std::minmax(first.serial, second.serial), first.solid, second.solid,
                           FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
    }
  }
}

std::vector<SolidSpace::Meeting> SolidSpace::Simulate() {
  for (Member& member : _members) {
    Prepare(member);
    TakeMotion(member);
  }
  Meetings touching;
  for (int count = SliceCount(), slice = 0; slice < count; ++slice) {
    // With no substeps allowed, Bullet advances by exactly the time given.
    _world.stepSimulation(kPhysicsStep / count, 0);
    // Noted after every slice, or a touch that ends before the step does would be missed.
    NoteMeetings(touching);
  }
  std::ranges::for_each(_members, GiveBack);

  std::vector<Meeting> begun;
  for (const auto& [pair, meeting] : touching) {
    if (!_touching.contains(pair)) begun.push_back(meeting);
  }
  _touching = std::move(touching);
  return begun;
}

void SolidSpace::Tell(const Ref<Solid>& solid, const SolidContact& contact) {
  // An earlier listener may have destroyed either solid.
  if (!solid || !contact.other) return;
  const bool is_trigger = solid->trigger || contact.other->trigger;
  for (const Ref<SolidListener>& listener : solid->RawNode().GetAll<SolidListener>()) {
    Guarded(solid, "a contact",
            [&] { is_trigger ? listener->OnSolidTrigger(contact.other) : listener->OnSolidCollision(contact); });
  }
}

void SolidSpace::Step() {
  if (!space) return;
  // The meetings are a separate list, so a listener may switch off the last solid, which destroys
  // the space, while the loop goes on.
  for (const Meeting& meeting : space->Simulate()) {
    Tell(meeting.first, {meeting.second, meeting.point, meeting.normal});
    Tell(meeting.second, {meeting.first, meeting.point, -meeting.normal});
  }
}

std::optional<SolidHit> SolidSpace::CastRay(Vec3 origin, Vec3 direction, float length) {
  std::optional<SolidHit> nearest;
  if (!space) return nearest;
  for (Member& member : space->_members) {
    if (member.solid->trigger) continue;
    // Lets a solid that was added or moved since the last step be met where it is now.
    space->Prepare(member);
    const btTransform& pose = member.rigid->getCenterOfMassTransform();
    // A vector times the basis is turned the opposite way, into the shape's space. The pose has no
    // scale, so distances there are world distances.
    const std::optional<float> entry = EntryInto(*member.shape, FromBullet(pose.invXform(ToBullet(origin))),
                                                 FromBullet(ToBullet(direction) * pose.getBasis()));
    if (entry && *entry <= (nearest ? nearest->distance : length)) {
      nearest = {member.solid, origin + direction * *entry, *entry};
    }
  }
  return nearest;
}

}  // namespace engine
