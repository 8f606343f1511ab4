#include "clubs/draw/spray/painting_figure.h"

#include "clubs/draw/spray/painting_machine.h"
#include "clubs/draw/spray/spray_place.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PaintingFigureController);
REGISTER(PaintingFigureActivity);
REGISTER(PaintingTableTaker);

void PaintingFigureController::ActivatePainting(bool on) {
  activityComponent->EnableCollider(!on);
  on ? paintingProcess->StartPaint() : paintingProcess->FinishPaint();
}

// Only its place lets go of it: its own break, which would send it back to the shelf, does not run.
void PaintingFigureActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  isThisObject = true;
  PostEventStartDrag();
  if (currentTaker) {
    std::exchange(currentTaker, nullptr)->BreakAction(this);
    BackRotation();
    BackLayer();
    isStandedOnTaker = false;
  }
  GetNode()->SetParent(nullptr);
  controller->FinishColor();
  UpLayerForDrag();
  Tween::KillAll(GetNode());
  PlayStartDragSound();
}

void PaintingFigureActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType != TakerType::PAINTER_TABLE) return ItemShelfActivity::Action(taker);
  MovableActivity::Action(taker);
  controller->SetBounds();
  isStandedOnTaker = true;
}

// Taken off the table, it goes to the first free slot of its shelf, not necessarily its own.
void PaintingFigureActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker || taker->takerType != TakerType::PAINTER_TABLE) return ItemShelfActivity::BreakAction(taker);
  currentTaker = nullptr;
  GetNode()->SetParent(startParent);
  BackRotation();
  BackLayer();
  isStandedOnTaker = false;
  if (shelfItemsHolderController) BackToShelf(false);
}

void PaintingFigureActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  if (shelfItemsHolderController) BackToShelf(true);
}

void PaintingFigureActivity::BackToShelf(bool own_slot_first) {
  const Ref<ItemPosition> own = own_slot_first ? shelfItemsHolderController->TryToFindOldPosition(GetNode()) : nullptr;
  const Ref<ItemPosition> slot = own ? own : shelfItemsHolderController->FindFreePosition();
  if (!slot) return ResetPos();
  shelfItemsHolderController->FreePosition(GetNode());
  slot->Item = GetNode();
  MoveOnTargetPos(slot->GetNode(), 0);
  controller->FinishColor();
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
  figure->SetColor(sprayController->TargetColor());
  sprayController->SetTargetFigure(figure);
  const auto easel = sprayPaintingPlaceTaker ? sprayPaintingPlaceTaker->Get<SprayDrawingPlaceController>() : nullptr;
  if (easel && easel->HasPlayer()) sprayController->AutoColoredTargetFigure(kAutoColoredSeconds);
}

void PaintingTableTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  if (!item || item->activityType != ActivityType::PAINTING_FIGURE) return;
  sprayController->BreakAutoColoredTaretFigure();
  sprayController->SetTargetFigure(nullptr);
}

}  // namespace Location::DrawClub
