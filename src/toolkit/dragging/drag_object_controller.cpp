/*
 * Carries a thing with the finger that began the drag and decides at the lift by its parent: still
 * startParent means glide back, any other means it stands. A target reaches the thing through
 * Instance(), which OnDragEnd clears. So OnDrop, and the ChangeParent it may lead to, must come
 * before OnDragEnd.
 */
#include "toolkit/dragging/drag_object_controller.h"

#include "engine/animation/tween/tween.h"

namespace {

constexpr float kReturnSeconds = 0.2f;

}  // namespace

REGISTER(DragObjectController);
REGISTER(DropObjectController);
REGISTER(ItemDropHandler);

void DragObjectController::OnCreated() {
  mainCamera = Camera::Main();
  coll = Get<Collider>();
  startParent = GetNode()->Parent();
  startPosition = GetNode()->LocalPosition();
  startScale = GetNode()->LocalScale();
}

void DragObjectController::OnDisabled() {
  if (_instance == this) _instance = {};
  // A glide back is no longer InMove, so disabling during it leaves canMove to the end of the
  // tween.
  if (!std::exchange(InMove, false)) return;
  coll->SetEnabled(true);
  canMove = true;
}

void DragObjectController::OnDragBegin(const FingerEvent& event) {
  // canMove stays false through the drag and the glide back, so a second finger or an early grab
  // is ignored.
  if (!std::exchange(canMove, false)) return;
  _instance = this;
  _finger = event.finger;
  coll->SetEnabled(false);  // so that the lift finds the target beneath
  InMove = true;
  OnBeginDragAction();
}

void DragObjectController::OnDrag(const FingerEvent& event) {
  if (!_instance || !InMove || event.finger != _finger) return;
  if (!mainCamera) mainCamera = Camera::Main();
  GetNode()->SetPosition(WithZ(mainCamera->ScreenToWorld(event.position)));
  OnDragAction();
}

void DragObjectController::OnDragEnd(const FingerEvent& event) {
  if (!InMove || event.finger != _finger) return;
  _instance = {};
  coll->SetEnabled(true);
  InMove = false;
  onDragEnd();
  if (GetNode()->Parent() == startParent) return OnBackAction();
  OnStandAction();
  CompleteMoveBack();
}

// An override must set canMove itself once it is done, or the thing cannot be dragged again.
void DragObjectController::OnBackAction() {
  Tween::MoveLocal(GetNode(), startPosition, kReturnSeconds).Ease(Ease::Linear).Then(this, [this] {
    CompleteMoveBack();
    canMove = true;
  });
}

void DropObjectController::OnDrop(const FingerEvent&) {
  if (const auto dragged = DragObjectController::Instance()) OnDropAction(dragged->GetNode());
}

void DropObjectController::ChangeParent() {
  if (const auto dragged = DragObjectController::Instance()) dragged->GetNode()->SetParent(GetNode(), Keep::LocalPose);
}
