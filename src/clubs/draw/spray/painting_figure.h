// The figures that are sprayed: they wait on a shelf, stand on the painter table to be painted and go back to the
// shelf's first free slot when taken off it.
#pragma once

#include "clubs/draw/spray/painting_process.h"
#include "hub/items/game_places.h"
#include "hub/items/shelves.h"

namespace Location::DrawClub {

class PaintingSprayController;

class PaintingFigureController : public AStartTakerInializator {
 public:
  AUTHORED(PaintingFigureController, AStartTakerInializator, paintingProcess);

  // Its collider is off while it is painted.
  void ActivatePainting(bool on);
  void SetColor(Color color) { paintingProcess->SetColor(color); }
  void SetBounds() { paintingProcess->SetBoundsPositions(); }
  void FinishColor() { paintingProcess->FinishColor(); }
  void Colored(float time) { paintingProcess->Colored(time); }
  void BreakColored() { paintingProcess->BreakColored(); }

  Ref<PaintingProcess> paintingProcess;
};

// On a doll, a shelf or in a basket it is any shelf item; the painter table is its own.
class PaintingFigureActivity : public ItemShelfActivity {
 public:
  AUTHORED(PaintingFigureActivity, ItemShelfActivity, controller, shelfItemsHolderController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;
  void BackOnStart() override;

  Ref<PaintingFigureController> controller;
  Ref<ShelfItemsHolderController> shelfItemsHolderController;  // optional

 private:
  // Into its own slot if it still has one, else the first free one; failing both, home.
  void BackToShelf(bool own_slot_first);
};

// The table that a figure stands on to be sprayed.
class PaintingTableTaker : public ActivityTaker {
 public:
  AUTHORED(PaintingTableTaker, ActivityTaker, sprayController, sprayPaintingPlaceTaker);

  static constexpr float kAutoColoredSeconds = 3;

  void Action(Ref<Activity> item) override;
  void BreakAction(Ref<Activity> item) override;

  Ref<PaintingSprayController> sprayController;
  Ref<ActivityTaker> sprayPaintingPlaceTaker;  // where a doll stands to spray
};

}  // namespace Location::DrawClub
