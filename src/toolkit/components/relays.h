// Components that only turn what happens to their node into an event.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace Game::Scripts::Components {

class DestroyEventRelay : public Component {
 public:
  AUTHORED(DestroyEventRelay, Component, OnDestroyEvent);

  Event<> OnDestroyEvent;

 private:
  void OnDestroyed() override { OnDestroyEvent(); }
};

// Raised in the first frame in which it is live, once every node that came with it has had its first frame: so that
// a scene can open as though one of its buttons had been pressed.
class StartEventRelay : public Component {
 public:
  AUTHORED(StartEventRelay, Component, OnStartEvent);

  Event<> OnStartEvent;

 private:
  void OnFrame() override {
    if (!std::exchange(_raised, true)) OnStartEvent();
  }

  bool _raised = false;
};

class OnPointerDownComponent : public Component, public PressListener {
 public:
  AUTHORED(OnPointerDownComponent, Component, OnPointerDownEvent);

  void OnFingerDown(const FingerEvent& event) override { OnPointerDownEvent(event); }

  Event<const FingerEvent&> OnPointerDownEvent;
};

}  // namespace Game::Scripts::Components

namespace Game::Scripts::Common {

class CollisionEnterRelay : public Component, public ContactListener {
 public:
  AUTHORED(CollisionEnterRelay, Component, OnEnter);

  void OnCollisionEnter(const Contact& contact) override { OnEnter(contact); }

  Event<const Contact&> OnEnter;
};

class TriggerEnterRelay : public Component, public ContactListener {
 public:
  AUTHORED(TriggerEnterRelay, Component, OnEnter);

  void OnTriggerEnter(Ref<Collider> other) override { OnEnter(other); }

  Event<Ref<Collider>> OnEnter;
};

}  // namespace Game::Scripts::Common

// Swallows clicks, so that they reach nothing behind or above it.
class Blocker : public Component, public ClickListener {
 public:
  AUTHORED(Blocker, Component);

  void OnClick(const FingerEvent&) override {}
};
