/*
 * Carries a node by two mechanisms in turn: the routine Move glides it to the finger, and once
 * that ends OnFrame pins it there. The hand-over is the shared _draggedItem, which Move sets only
 * when the glide is complete, while _isDragged holds from the press on. EndDrag clears both and
 * stops the routine, so it comes before Begin wherever a drag turns into another movement.
 */
#include "toolkit/dragging/drag_n_drop_2d.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace Additions::DragNDrop {

REGISTER(DragNDrop2D);

void DragNDrop2D::OnCreated() {
  if (needAutoGenerateStartPoint && !startPoint) GenerateStartingPoint();
  if (needAutoGenerateTarget && !target) GenerateTarget();
}

// The points have no rectangles, so layouts pass them over.
void DragNDrop2D::GenerateStartingPoint() {
  if (startPoint) startPoint->Destroy();
  startPoint = Node::Create(GetNode()->Name() + " Start Point", GetNode()->Parent());
  startPoint->SetLocalPosition(GetNode()->LocalPosition());
}

void DragNDrop2D::GenerateTarget() {
  target = Node::Create(GetNode()->Name() + " Target");
  target->SetPosition(GetNode()->Position());
}

void DragNDrop2D::StartDrag() {
  if (!_interactable || (_draggedItem && _draggedItem != this)) return;
  _isDragged = true;
  OnBeginDrag(this);
  Begin(Movements::ToTouch);
}

void DragNDrop2D::OnFrame() {
  if (_draggedItem != this || !_isDragged) return;
  GetNode()->SetPosition(Goal(Movements::ToTouch));
  if (!target || !autoMoveToTarget) return;
  if (glm::length(Vec2(target->Position() - GetNode()->Position())) > distanceForAutoMoveToTarget) return;
  // With _isDragged cleared here, the later lift does nothing in FinishDrag, so the item is not
  // sent back from its target.
  EndDrag();
  Begin(Movements::ToTarget);
}

void DragNDrop2D::FinishDrag() {
  if (!_isDragged) return;
  // Let go while it still glides to the finger, it stays where the finger lifted, as after a slow drag, unless it is
  // to go back where it started.
  if (_draggedItem != this && !backToStartPosition) GetNode()->SetPosition(Goal(Movements::ToTouch));
  EndDrag();
  OnFinishDrag(this);
  if (backToStartPosition) Begin(Movements::ToDefault);
}

void DragNDrop2D::EndDrag() {
  _isDragged = false;
  StopMovementCoroutine();
  // An idle item also gets here when it is disabled, and must not end the drag of another.
  if (_draggedItem == this) _draggedItem = {};
}

void DragNDrop2D::MoveToDefault() {
  EndDrag();
  Begin(Movements::ToDefault, false);
  GetNode()->SetParent(startPoint->Parent());
}

Vec3 DragNDrop2D::Goal(Movements kind) const {
  if (kind != Movements::ToTouch) return (kind == Movements::ToTarget ? target : startPoint)->Position();
  const Ref<UiRect> rect = Get<UiRect>();
  const Vec2 finger =
      rect ? Vec2(rect->ScreenToWorld(Input::Pointer())) : Camera::Main()->ScreenToWorld(Input::Pointer());
  return {finger + offset, GetNode()->Position().z};
}

Routine DragNDrop2D::Move(Movements kind, bool smooth) {
  const Vec3 start = GetNode()->Position();
  for (float t = 0; t < 1;) {
    t += smooth ? Clock::Delta() / movementAnimation.duration : 1;
    GetNode()->SetPosition(Lerp(start, Goal(kind), movementAnimation.curve.At(t)));
    co_await NextFrame();
  }
  if (kind == Movements::ToTouch) _draggedItem = this;
  if (kind == Movements::ToTarget) OnMovementToTargetCompleted(this);
  if (kind == Movements::ToDefault) OnMovementToDefaultCompleted(this);
}

}  // namespace Additions::DragNDrop
