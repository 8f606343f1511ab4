// A thing that glides to the finger when pressed and then follows it. Near its target it snaps there by itself;
// let go, it glides back. Only one follows a finger at a time.
#pragma once

#include "engine/core/curve.h"
#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace Additions::DragNDrop {

class DragNDrop2D : public Component, public PressListener, public ClickListener {
 public:
  AUTHORED(DragNDrop2D, Component, _interactable, backToStartPosition, autoMoveToTarget, distanceForAutoMoveToTarget,
           offset, needAutoGenerateStartPoint, needAutoGenerateTarget, startPoint, target, movementAnimation);
  BINDABLE(SetInteractable, MoveToDefault);

  bool IsDragged() const { return _isDragged; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  // At once, and under the start point's parent.
  void MoveToDefault();
  void StopMovementCoroutine() { _movementCoroutine.Stop(); }
  void GenerateStartingPoint();
  void GenerateTarget();

  void OnFingerDown(const FingerEvent&) override { StartDrag(); }
  void OnFingerUp(const FingerEvent&) override { FinishDrag(); }
  void OnClick(const FingerEvent&) override { Clicked(this); }

  Ref<Node> startPoint, target;
  // A snap to the target raises no OnFinishDrag.
  Event<Ref<DragNDrop2D>> OnBeginDrag, OnFinishDrag, Clicked, OnMovementToTargetCompleted, OnMovementToDefaultCompleted;

 private:
  enum class Movements { ToTouch, ToDefault, ToTarget };
  struct MovementAnimation {
    RECORD(curve, duration);

    Curve curve = Curve::Smooth();
    float duration = 0.5f;
  };

  void OnCreated() override;
  void OnDisabled() override { EndDrag(); }
  void OnFrame() override;
  void StartDrag();
  void FinishDrag();
  void EndDrag();
  void Begin(Movements kind, bool smooth = true) { RestartRoutine(_movementCoroutine, Move(kind, smooth)); }
  Routine Move(Movements kind, bool smooth);
  Vec3 Goal(Movements kind) const;

  static inline Ref<DragNDrop2D> _draggedItem;

  bool _interactable = true, backToStartPosition = true, autoMoveToTarget = true;
  float distanceForAutoMoveToTarget = 2.5f;
  Vec2 offset;
  bool needAutoGenerateStartPoint = true, needAutoGenerateTarget = true;
  MovementAnimation movementAnimation;
  RoutineHandle _movementCoroutine;
  bool _isDragged = false;
};

}  // namespace Additions::DragNDrop
