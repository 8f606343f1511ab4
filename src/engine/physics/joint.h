// A joint ties the Body on its node to another, or to a point of the world. It takes hold at the next physics step at
// which both bodies work, and again whenever `connected` changes; its other fields are read then.
#pragma once

#include "engine/scene/component.h"

class b2Joint;

namespace engine {

class Body;

class Joint : public Component {
 public:
  AUTHORED(Joint, Component, connected, anchor, connected_anchor, collides);

  // Lets go, and takes hold again with the present fields.
  void OnFieldsChanged() override;

  Ref<Body> connected;  // none: the world; once destroyed, nothing
  Vec2 anchor;          // in this node's space
  // In the connected node's space, or the world's. Left out, it is a hinge's own anchor or a spring's other body.
  std::optional<Vec2> connected_anchor;
  bool collides = false;  // whether the two bodies bump into each other

 private:
  friend class Solver;

  void OnEnabled() override;
  void OnDisabled() override;

  b2Joint* _solid = nullptr;
};

struct HingeSpring {
  RECORD(stiffness, damping, target);

  float stiffness = 0;  // torque for each radian off the target
  float damping = 0;
  float target = 0;
};

// A pin that both turn about. Angles are this body's against the other, in degrees from where the joint took hold.
class HingeJoint : public Joint {
 public:
  AUTHORED(HingeJoint, Joint, limits, spring);

  std::optional<Vec2> limits;         // the lowest and the highest angle
  std::optional<HingeSpring> spring;  // read in every step
};

// Pulls or pushes its two anchors to a distance.
class SpringJoint : public Joint {
 public:
  AUTHORED(SpringJoint, Joint, length, frequency, damping);

  std::optional<float> length;  // left out: as they stand
  float frequency = 1;          // swings a second; 0 makes a rigid rod
  float damping = 0;            // 1 comes to rest without swinging
};

}  // namespace engine
