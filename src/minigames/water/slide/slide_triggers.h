// Triggers that give a racer another parent, change what she collides with, or turn her round.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace engine {
class Particles;
}

namespace Game::WaterClub::WaterSlide::Scripts {
// An inline namespace lets the rest of Scripts use these names without ParentSetter in front, as
// slide_triggers.cpp does.
inline namespace ParentSetter {

struct IParentSettable {
  virtual ~IParentSettable() = default;
  virtual void SetParent(Ref<Node> parent) = 0;
};

// TriggerSetParent finds it through IParentSettable, so another component can answer in its own
// way by implementing that interface.
class ComponentParentSettable : public Component, public IParentSettable {
 public:
  AUTHORED(ComponentParentSettable, Component);

  void SetParent(Ref<Node> parent) override { GetNode()->SetParent(parent); }
};

class TriggerSetParent : public Component, public ContactListener {
 public:
  AUTHORED(TriggerSetParent, Component, _parent);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<Node> _parent;
};

}  // namespace ParentSetter

inline namespace FlipSystem {

struct IFlippable {
  virtual ~IFlippable() = default;
  virtual void Flip() = 0;
};

// Keeps no flag for the side she faces: the sign of the x scale of _flipPart is the state, so two
// flips cancel out.
class CharacterFlip : public Component, public IFlippable {
 public:
  AUTHORED(CharacterFlip, Component, _flipPart, _flipParticle);

  void Flip() override;

 private:
  Ref<Node> _flipPart;
  Ref<Particles> _flipParticle;
};

class TriggerFlip : public Component, public ContactListener {
 public:
  AUTHORED(TriggerFlip, Component);

  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace FlipSystem

// An empty marker: TriggerCollisionSettings acts only on a collider that has it, and reads nothing
// from it.
struct CollisionSettingsAllowed : Component {
  AUTHORED(CollisionSettingsAllowed, Component);
};

// A collider that is in both lists ends up switched off.
class TriggerCollisionSettings : public Component, public ContactListener {
 public:
  AUTHORED(TriggerCollisionSettings, Component, _disableCollisions, _enableCollisions);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  std::vector<Ref<Collider>> _disableCollisions, _enableCollisions;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts
