#include "minigames/art/barber/puzzle_parts.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Barber {

REGISTER(PuzzleDraggedPart);
REGISTER(PuzzleDroppedPart);
REGISTER(PuzzlePartDragHandler);
REGISTER(PuzzlePartDropHandler);

void PuzzleDroppedPart::ActivateImage() {
  if (image) image->Activate();
}

// A finger that only scrolled the list lifted no piece, and drops none.
void PuzzlePartDragHandler::OnEndDrag() {
  const bool lifted = canDrag;
  DragHandler::OnEndDrag();
  if (lifted) CheckHit();
}

void PuzzlePartDragHandler::CheckHit() {
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::Pointer());
  hit = Physics::CastRay(point, {0, 0}, kHitLength);
  for (const CastHit& each : hit) {
    if (!each.node->Get<PuzzlePartDropHandler>()) continue;
    Log::Info("OnTaker");
    if (puzzlePartController) puzzlePartController->DisablePart();
    return;
  }
}

// A finger that scrolled the list and let go here brings no piece.
void PuzzlePartDropHandler::OnDrop(const FingerEvent&) {
  if (!DragDropInScroll::DragHandler::itemBeingDragged) return;
  occuped = true;
  if (puzzlePartController) puzzlePartController->ActivateImage();
}

}  // namespace Barber
