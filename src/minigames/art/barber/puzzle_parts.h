// The pieces of a picture puzzle at the barber's: pieces held and dragged out of a scrolling list, and slots that show
// their own picture when a piece is dropped on them. Any piece fits any slot, and nothing here ends the puzzle: the
// scene that lays out the pieces and slots decides what a full board means.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "toolkit/dragging/drag_handler.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace Barber {

// A piece in the list.
class PuzzleDraggedPart : public Component {
 public:
  AUTHORED(PuzzleDraggedPart, Component);

  void DisablePart() { GetNode()->Deactivate(); }
};

// A slot's picture, hidden until a piece lands on the slot.
class PuzzleDroppedPart : public Component {
 public:
  AUTHORED(PuzzleDroppedPart, Component, image);

  void ActivateImage();

 private:
  Ref<Node> image;
};

// Lifts its piece out of the list after a hold; let go over a slot, the piece leaves the list.
class PuzzlePartDragHandler : public DragDropInScroll::DragHandler {
 public:
  AUTHORED(PuzzlePartDragHandler, DragDropInScroll::DragHandler, puzzlePartController);

  void OnBeginDrag() override { DragHandler::OnBeginDrag(); }
  // The piece goes back into its place in the list first.
  void OnEndDrag() override;
  // Hides the piece if a slot lies under the finger: the first one met of the colliders there.
  void CheckHit();

 private:
  static constexpr float kHitLength = 5;

  Ref<PuzzleDraggedPart> puzzlePartController;
  std::vector<CastHit> hit;  // of the last drop
};

// A slot: a piece dropped on it, whichever, shows the slot's picture.
class PuzzlePartDropHandler : public ::ItemDropHandler {
 public:
  AUTHORED(PuzzlePartDropHandler, ::ItemDropHandler, puzzlePartController);

  void OnDrop(const FingerEvent& eventData) override;
  bool Occupied() const { return occuped; }

 private:
  Ref<PuzzleDroppedPart> puzzlePartController;
};

}  // namespace Barber
