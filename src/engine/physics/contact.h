// What a component implements to hear of overlaps and collisions of the colliders on its node and, if that node has a
// Body, of all the body's colliders.
//
// Calls come after each physics step, to both sides, also to disabled components, and may change anything. An exit
// comes at once when a collider is switched off, and while the other can still be read when that is destroyed.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Node;

struct ContactPoint {
  Vec2 position;
  Vec2 normal;  // points at the receiver
};

struct Contact {
  Ref<Collider> own, other;
  Ref<Node> other_node;              // that of the other's body, if it has one
  Vec2 relative_velocity;            // the other's, as the receiver saw it before the step
  std::vector<ContactPoint> points;  // none in an exit
};

class ContactListener {
 public:
  ContactListener();
  virtual ~ContactListener() = default;

  // One of the two is a trigger. Neither needs a body. Stay comes in every step after that of the entry.
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

  // Both are solid, and one has a dynamic body.
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
};

}  // namespace engine
