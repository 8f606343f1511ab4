/*
 * Turns a still hold on a list item into a drag across the canvas, and puts the item back on
 * release. The controller calls OnBeginDrag, OnDrag, OnEndDrag and then Reset. Unless Hold runs
 * its full time and lifts the item, canDrag stays false and OnDrag moves nothing.
 */
#include "toolkit/dragging/drag_handler.h"

#include "engine/input/input.h"

namespace DragDropInScroll {

REGISTER(DragHandler);
REGISTER(DragHandlerController);

void DragHandler::OnCreated() {
  image = Get<Image>();
  canvasGroup = GetNode()->GetOrAdd<AlphaGroup>();
  startScale = GetNode()->LocalScale();
}

void DragHandler::OnBeginDrag() { RestartRoutine(holdingCoroutine, Hold()); }

Routine DragHandler::Hold() {
  for (float timer = holdTime; timer > 0; timer -= Clock::Delta()) {
    if (std::abs(scrollRect->velocity.x) >= maxScrollVelocityInDrag) co_return;
    co_await NextFrame();
  }
  Lift();
}

void DragHandler::Lift() {
  scrollRect->SetEnabled(false);
  itemBeingDragged = GetNode();
  // Place, parent and index must be read before SetParent below changes them; OnEndDrag restores
  // all three.
  startPos = GetNode()->LocalPosition();
  startParent = GetNode()->Parent();
  _startIndex = GetNode()->SiblingIndex();
  canDrag = true;
  canvasGroup->catches = false;  // targets beneath it must feel the finger
  GetNode()->SetParent(canvas->GetNode());
}

void DragHandler::OnDrag() {
  if (canDrag) GetNode()->SetPosition(canvas->Get<UiRect>()->ScreenToWorld(Input::Pointer()));
}

void DragHandler::OnEndDrag() {
  // A release during the hold must stop the timer, or the item would lift with no finger on it.
  BreakTimer();
  if (!std::exchange(canDrag, false)) return;
  itemBeingDragged = {};
  canvasGroup->catches = true;
  // An item already back under its list keeps the place it has there.
  if (GetNode()->Parent() == startParent) return;
  GetNode()->SetParent(startParent);
  GetNode()->SetSiblingIndex(_startIndex);
  GetNode()->SetLocalPosition(startPos);
}

void DragHandler::Reset() {
  BreakTimer();
  canDrag = false;
  scrollRect->SetEnabled(true);
}

void DragHandlerController::OnFrame() {
  if (!activated) return;
  const bool one_finger = Input::TouchCount(Input::Reader::Interface) <= 1;
  if (Input::PointerPressed(Input::Reader::Interface) && one_finger && isEntered) {
    draggedItem->OnBeginDrag();
    startOnItem = true;
  }
  if (Input::PointerHeld(Input::Reader::Interface) && one_finger && startOnItem) draggedItem->OnDrag();
  if (Input::PointerReleased(Input::Reader::Interface) && std::exchange(startOnItem, false)) {
    draggedItem->OnEndDrag();
    // Reset turns the scrolling back on, which OnEndDrag leaves off.
    draggedItem->Reset();
  }
}

}  // namespace DragDropInScroll

namespace Game::Scripts::DragDropUIElementsInScroll {
REGISTER(DragListener);
}
