// Drag and drop of things with colliders. A target accepts a thing by becoming its parent; otherwise it glides back.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

class DragObjectController : public Component, public DragListener {
 public:
  AUTHORED(DragObjectController, Component);

  static inline Event<> onDragEnd;
  // The one that began its drag last, until any drag ends.
  static Ref<DragObjectController> Instance() { return _instance; }

  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;

  bool InMove = false;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

  virtual void OnBeginDragAction() {}
  virtual void OnDragAction() {}
  virtual void OnStandAction() { canMove = true; }
  virtual void OnBackAction();
  virtual void CompleteMoveBack() {}

  Ref<Camera> mainCamera;
  Ref<Collider> coll;
  // As it was created; standing on a target changes none of them.
  Ref<Node> startParent;
  Vec3 startPosition, startScale;
  bool canMove = true;

 private:
  static inline Ref<DragObjectController> _instance;
  int _finger = 0;
};

class DropObjectController : public Component, public DropListener {
 public:
  AUTHORED(DropObjectController, Component);

  void OnDrop(const FingerEvent& event) override;
  // Accepts what is being dragged. It keeps its local pose.
  void ChangeParent();

 protected:
  virtual void OnDropAction(Ref<Node> /*droppedObject*/) {}
};

// The base of targets that decide for themselves what a drop means.
class ItemDropHandler : public Component, public DropListener {
 public:
  AUTHORED(ItemDropHandler, Component);

  static inline Event<> itemStand;

  void OnDrop(const FingerEvent&) override {}
  virtual void OnDragItemStarted(int /*itemIndex*/) {}
  virtual void OnDragItemEnd(int /*itemIndex*/) {}
  void PostEventItemStand() { itemStand(); }

 protected:
  void OnCreated() override { coll = Get<Collider>(); }

  bool occuped = false;
  Ref<Collider> coll;
};
