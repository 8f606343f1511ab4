// Questions to the 2D world, and its switches. Everything is in world units and degrees.
//
// A query gives every working collider that it meets, once: triggers too, and those it starts in, as they stand at
// this moment. The order is by distance along the cast, then by z, nearest first, then by age.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace engine {

struct CastHit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider> collider;
  Ref<Node> node;      // the collider's
  float distance = 0;  // 0 if the cast starts inside
  Vec2 point;
  Vec2 normal;  // out of the collider
};

class Physics {
 public:
  static constexpr float kEndless = 1e5f;
  // The gap that resting colliders keep.
  static constexpr float kContactOffset = 0.01f;

  static std::vector<Ref<Collider>> Overlapping(const Convex& shape, LayerMask layers = LayerMask::All());
  static std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerMask layers = LayerMask::All()) {
    return Overlapping(Convex::Circle(point, 0), layers);
  }

  // The direction may have any length. Without a direction or a distance, a cast asks about where it starts.
  static std::vector<CastHit> Cast(const Convex& shape, Vec2 direction, float distance = kEndless,
                                   LayerMask layers = LayerMask::All());
  static std::vector<CastHit> CastRay(Vec2 from, Vec2 direction, float distance = kEndless,
                                      LayerMask layers = LayerMask::All()) {
    return Cast(Convex::Circle(from, 0), direction, distance, layers);
  }
  static std::vector<CastHit> CastLine(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All()) {
    return CastRay(from, to - from, glm::distance(from, to), layers);
  }

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  // Whether they collide and trigger; at first all do. A change acts on live contacts at the next step.
  // That of two layers lasts for the run, that of two colliders while both exist.
  static void SetLayersMeet(Layer a, Layer b, bool meet);
  static bool LayersMeet(Layer a, Layer b);
  static void SetCollidersMeet(const Ref<Collider>& a, const Ref<Collider>& b, bool meet);
};

}  // namespace engine
