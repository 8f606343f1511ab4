/*
 * Tracks the paint in two kinds of bottle and what each place does to them. The fillable bottle's
 * controller keeps colour, fullness and the drawn level together, and the mixer drives it from
 * outside. The activities react to the taker's type, and their breaks undo what the machines
 * changed. Two static events tell listeners when a fillable bottle is being dragged.
 */
#include "clubs/draw/lab/bottles.h"

#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(EmptyBottleController);
REGISTER(EmptyBottleActivity);
REGISTER(PaintingBottleController);
REGISTER(PaintingBottleActivity);

// Only the height is flattened, which matches `isFull` starting as false.
void EmptyBottleController::OnCreated() { liquid->SetLocalScale(Vec2(liquid->LocalScale().x, 0)); }

void EmptyBottleController::SetLiquidColor(Color color) {
  liquidSpriteRenderer->color = color;
  paintColor = color;
}

void EmptyBottleController::FillLiquid() {
  // A level still moving from an earlier call is stopped first, so two tweens never pull the same
  // scale apart.
  StopLiquid();
  Tween::ScaleY(liquid, 1, kPourSeconds);
  // Fullness flips at once, not after the 0.2 seconds of the tween, so a caller that asks straight
  // away gets the new state.
  isFull = true;
}

void EmptyBottleController::PourLiquid() {
  StopLiquid();
  Tween::ScaleY(liquid, 0, kPourSeconds);
  isFull = false;
}

void EmptyBottleActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  switch (taker->takerType) {
    case TakerType::PAINTER_MACHINE:
      ShowImages(GetNode(), false);
      controller->PourLiquid();
      break;
    case TakerType::COLORMIXER_MACHINE:
    case TakerType::COLORS_MIXER_TAP:
      ChangeHitPriority(1);
      break;
    case TakerType::COLOR_MIX_BOX:
      // It only gives the box its colour.
      taker->BreakAction(this);
      // Both sides have to let go; this half also clears the `isStandedOnTaker` set above.
      BreakAction(taker);
      break;
    default:
      break;
  }
}

void EmptyBottleActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  // A missing taker is read as NONE and falls through to the default, after the base class has had
  // its break.
  switch (taker ? taker->takerType : TakerType::NONE) {
    case TakerType::PAINTER_MACHINE:
      ShowImages(GetNode(), true);
      break;
    case TakerType::COLORMIXER_MACHINE:
    case TakerType::COLORS_MIXER_TAP:
      BackHitPriority();
      break;
    default:
      break;
  }
}

void EmptyBottleActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (IsTouched()) startBottleDrag(controller->IsFull());
}

void EmptyBottleActivity::OnDragEnd() {
  // Read before the base class ends the drag, since the mark may be gone afterwards; the event
  // then fires only for a bottle that was really carried.
  const bool carried = isThisObject;
  MovableActivity::OnDragEnd();
  if (carried) endBottleDrag();
}

void EmptyBottleActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::GLASS_START_DRAG); }

void EmptyBottleActivity::PlayEndDragSound() { LocationSounds::PlayActionSound(ActionsTypes::GLASS_PUT_ON); }

void PaintingBottleActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  // The pictures are hidden only while it stands in the painter, and BreakAction shows them again.
  if (taker->takerType == TakerType::PAINTER_MACHINE) ShowImages(GetNode(), false);
  if (taker->takerType == TakerType::COLOR_MIX_BOX) {
    taker->BreakAction(this);
    BreakAction(taker);
  }
}

void PaintingBottleActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  if (taker && taker->takerType == TakerType::PAINTER_MACHINE) ShowImages(GetNode(), true);
}

}  // namespace Location::DrawClub
