// The figures that are sprayed: they wait on a shelf, stand on the painter table to be painted and go back to the
// shelf's first free slot when taken off it.
#pragma once

#include "clubs/draw/items/shelf_return.h"
#include "clubs/draw/spray/painting_process.h"
#include "hub/items/game_places.h"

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

// The painter table is its own place.
class PaintingFigureActivity : public ShelfReturnActivity {
 public:
  AUTHORED(PaintingFigureActivity, ShelfReturnActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

  Ref<PaintingFigureController> controller;

 private:
  TakerType OwnPlace() const override { return TakerType::PAINTER_TABLE; }
  void OnShelved() override { controller->FinishColor(); }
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
