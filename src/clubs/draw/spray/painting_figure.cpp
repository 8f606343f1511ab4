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

void PaintingFigureActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  isThisObject = true;
  PostEventStartDrag();
  if (currentTaker) {
    currentTaker->BreakAction(this);
    currentTaker = nullptr;
    BackRotation();
    BackLayer();
    isStandedOnTaker = false;
  }
  GetNode()->SetParent(nullptr);
  controller->paintingProcess->FinishColor();
  UpLayerForDrag();
  Tween::KillAll(GetNode());
  SetMaskInteraction(Masking::None);
  PlayStartDragSound();
}

void PaintingFigureActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      CenteredPosition();
      break;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      currentTaker = nullptr;
      break;
    case TakerType::PAINTER_TABLE:
      MovableActivity::Action(taker);
      controller->SetBounds();
      break;
    case TakerType::BACKET_HOLDER:
      StayWhereDropped(taker);
      break;
    default:
      return;
  }
  isStandedOnTaker = true;
}

void PaintingFigureActivity::BreakAction(Ref<ActivityTaker> taker) {
  switch (taker ? taker->takerType : TakerType::NONE) {
    case TakerType::PERSONAGE:
    case TakerType::BACKET_HOLDER:
      MovableActivity::BreakAction(taker);
      break;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      currentTaker = nullptr;
      break;
    case TakerType::PAINTER_TABLE:
      currentTaker = nullptr;
      GetNode()->SetParent(startParent);
      BackRotation();
      BackLayer();
      isStandedOnTaker = false;
      if (shelfItemsHolderController) BackToShelf(false);
      return;
    default:
      return;
  }
  isStandedOnTaker = false;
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
