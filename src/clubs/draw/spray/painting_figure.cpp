/*
 * Ties a figure's painting to where it is. Put on the table, it gets its bounds and the spray's
 * colour and becomes the spray's target; lifted off or shelved, it has its colouring finished. The
 * table also starts the automatic colouring when a doll is already at the easel.
 */
#include "clubs/draw/spray/painting_figure.h"

#include "clubs/draw/spray/painting_machine.h"
#include "clubs/draw/spray/spray_place.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PaintingFigureController);
REGISTER(PaintingFigureActivity);
REGISTER(PaintingTableTaker);

void PaintingFigureController::ActivatePainting(bool on) {
  // A tap or drag can't catch the figure while paint is going on; its collider returns when the
  // spraying stops.
  activityComponent->EnableCollider(!on);
  on ? paintingProcess->StartPaint() : paintingProcess->FinishPaint();
}

void PaintingFigureActivity::OnDragStart() {
  if (!LiftOffPlace()) return;
  controller->FinishColor();
  UpLayerForDrag();
  Tween::KillAll(GetNode());
  PlayStartDragSound();
}

void PaintingFigureActivity::Action(Ref<ActivityTaker> taker) {
  // Other places go through the shelf item's handling. The table skips that and uses the plain
  // movable one, and the bounds are set after it, once the figure has been placed.
  if (taker->takerType != OwnPlace()) return ItemShelfActivity::Action(taker);
  MovableActivity::Action(taker);
  controller->SetBounds();
  isStandedOnTaker = true;
}

void PaintingFigureActivity::PlayStartDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PRINTER_COLORED_FIGURE_START_DRAG);
}

void PaintingFigureActivity::PlayEndDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PRINTER_COLORED_FIGURE_PUT_ON);
}

void PaintingTableTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  if (item->activityType != ActivityType::PAINTING_FIGURE) return;
  LocationSounds::PlayTakerSound(TakerType::PAINTER_TABLE, 0, false, false);
  const auto figure = item->Get<PaintingFigureController>();
  if (!figure) return;
  // The colour comes before the target is set, since SetTargetColor reaches only a figure that is
  // already the target.
  figure->SetColor(sprayController->TargetColor());
  sprayController->SetTargetFigure(figure);
  const auto easel = sprayPaintingPlaceTaker ? sprayPaintingPlaceTaker->Get<SprayDrawingPlaceController>() : nullptr;
  if (easel && easel->HasPlayer()) sprayController->AutoColoredTargetFigure(kAutoColoredSeconds);
}

void PaintingTableTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  if (!item || item->activityType != ActivityType::PAINTING_FIGURE) return;
  // The break goes through the spray's target, so it has to come before the target is cleared;
  // after that it would do nothing.
  sprayController->BreakAutoColoredTaretFigure();
  sprayController->SetTargetFigure(nullptr);
}

}  // namespace Location::DrawClub
