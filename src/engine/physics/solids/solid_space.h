// Private to the engine: the world in which the solids move.
#pragma once

#include <list>
#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solids/solid.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

class SolidSpace {
 public:
  // The space exists only while it holds something, so that flat scenes pay nothing and every game starts afresh.
  static void Add(Solid& solid);
  static void Remove(Solid& solid);
  static void Step();
  static std::optional<SolidHit> CastRay(Vec3 origin, Vec3 direction, float length);

  SolidSpace();
  ~SolidSpace();

 private:
  struct Member {
    Ref<Solid> solid;
    Ref<SolidBody> body;
    int serial = 0;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    uint32_t pose_version = 0;
    bool is_dynamic = false;
  };
  struct Meeting {
    Ref<Solid> first, second;
    Vec3 point, normal;  // the normal points at the first
  };
  using Meetings = std::map<std::pair<int, int>, Meeting>;  // by the two serials

  void Prepare(Member& member);
  void Build(Member& member, bool dynamic);
  static void TakePose(Member& member);
  static void TakeMotion(Member& member);
  static void GiveBack(Member& member);
  int SliceCount() const;
  void NoteMeetings(Meetings& meetings);
  std::vector<Meeting> Simulate();
  static void Tell(const Ref<Solid>& solid, const SolidContact& contact);

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  std::list<Member> _members;
  Meetings _touching;
  int _next_serial = 0;
};

}  // namespace engine
