/*
 * Runs the printer's design chooser and the handling of printed figures and filament coils. The
 * chooser keeps its designs in a list whose front is the current one, and each move glides the row
 * one step and then rotates the list. Figures and coils are seated by their controllers on the
 * first frame, and then react to the kind of taker they are set on. A figure put in a cupboard or
 * basket adopts it as home and reports this to its controller.
 */
#include "clubs/draw/printer/figures.h"

#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PrinterFigureChooserController);
REGISTER(PrinterFigureChooserActivity);
REGISTER(PrinterFigureController);
REGISTER(PrinterFigureActivity);
REGISTER(CoilController);
REGISTER(CoilActivity);

namespace {

Ref<Sprite> LookOf(Ref<Node> design) { return design->Get<PrinterFigureController>()->SpriteRenderer(); }

}  // namespace

// --- The chooser

void PrinterFigureChooserController::SetFiguresOnStarPositions() {
  figuresList.clear();
  for (const Ref<Node>& design : figuresHolder->Children()) {
    // The list's size before the push is this design's index, so with a step of 3 the row stands
    // at 0, 3, 6.
    design->SetLocalPosition(Vec3(float(std::ssize(figuresList) * step), 0, 0));
    figuresList.push_back(design);
  }
}

// The list rotates after the glide, so during a move this still gives the outgoing design. An
// empty chooser gives null.
Asset<Picture> PrinterFigureChooserController::GetTargetFigureSprite() const {
  return figuresList.empty() ? nullptr : LookOf(figuresList.front())->picture;
}

void PrinterFigureChooserController::Move() {
  // A second move during a glide would start from half-shifted positions, and the routine reads
  // the first two designs without checking.
  if (!isMoving && figuresList.size() > 1) StartRoutine(OneMoveIteration());
}

Routine PrinterFigureChooserController::OneMoveIteration() {
  isMoving = true;
  for (const Ref<Node>& design : figuresList) {
    Tween::MoveLocalX(design, design->LocalPosition().x - float(step), speed).Ease(Ease::Linear);
  }
  // The outgoing design fades out as its successor fades in, over the same time as the glide.
  Tween::Fade(LookOf(figuresList[0]), 0, speed);
  Tween::Fade(LookOf(figuresList[1]), 1, speed);
  co_await Seconds(speed);
  // The list is put in order before isMoving is cleared, so the next move starts from a settled
  // row.
  RepositionAllFigures();
  isMoving = false;
}

// Sends whatever slid past the left end to the back, in both position and list order. Three
// designs with a step of 3 end a glide at -3, 0 and 3; the first jumps to 6, and the one at 0
// becomes the front.
void PrinterFigureChooserController::RepositionAllFigures() {
  const float last = float(step * (std::ssize(figuresList) - 1));
  std::vector<Ref<Node>> stayed, moved;
  for (const Ref<Node>& design : figuresList) {
    const bool behind = design->LocalPosition().x < 0;
    if (behind) design->SetLocalPosition(Vec3(last, 0, 0));
    (behind ? moved : stayed).push_back(design);
  }
  figuresList = std::move(stayed);
  figuresList.insert(figuresList.end(), moved.begin(), moved.end());
}

void PrinterFigureChooserActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  isActive = false;
  // Move may ignore the request while a glide is running, but the sound plays regardless.
  controller->Move();
  LocationSounds::PlayActivitySound(ActivityType::_3D_PRINTER_CHOOSER);
}

// --- A printed figure

void PrinterFigureController::OnCreated() {
  AStartTakerInializator::OnCreated();
  // A renderer that is already set wins; the search also covers inactive nodes.
  if (!spriteRenderer) spriteRenderer = FindBelow<Sprite>(Inactive::Include);
}

void PrinterFigureActivity::OnFirstFrame() {
  SlotActivity::OnFirstFrame();
  controller->SetOnTaker();
}

void PrinterFigureActivity::PlayStartDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PRINTER_COLORED_FIGURE_START_DRAG);
}

void PrinterFigureActivity::PlayEndDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PRINTER_COLORED_FIGURE_PUT_ON);
}

// In a cupboard or a basket it is put away: its new place is its home, and the printer is free again.
void PrinterFigureActivity::PutAway(Ref<ActivityTaker> taker) {
  // Both takers and the start parent are replaced together, so that the figure's idea of home
  // agrees with where it now hangs.
  currentTaker = startTaker = taker;
  GetNode()->SetParent(taker->InActivityPosition());
  startParent = taker->InActivityPosition();
  isStandedOnTaker = true;
}

void PrinterFigureActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::CUPBOARD:
      PutAway(taker);
      break;
    case TakerType::BACKET_HOLDER:
      PutAway(taker);
      ResetRotation();
      // Read after the figure has its new parent and rotation, so the recorded start is its place
      // in the basket.
      startPosition = GetNode()->Position();
      break;
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      CenteredPosition();
      isStandedOnTaker = true;
      // Being held by a personage is not being put away, so this returns before OnReposition.
      return;
    default:
      return;
  }
  controller->OnReposition();
}

// --- A coil of filament

void CoilActivity::OnFirstFrame() {
  SlotActivity::OnFirstFrame();
  controller->SetOnTaker();
}

void CoilActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::PLASTICK_ITEM_START_DRAG); }

void CoilActivity::PlayEndDragSound() { LocationSounds::PlayActionSound(ActionsTypes::PLASTIC_ITEM_PUT_ON); }

// It keeps its running glides.
void CoilActivity::OnDragStart() {
  // If the coil could not be lifted, its layer and mask stay as they are and no sound plays.
  if (!LiftOffPlace()) return;
  UpLayerForDrag();
  SetMaskInteraction(Masking::None);
  PlayStartDragSound();
}

void CoilActivity::Action(Ref<ActivityTaker> taker) {
  // The coil's own place skips the shelf behaviour and seats it directly; other takers are left to
  // the base class.
  if (taker->takerType != OwnPlace()) return ItemShelfActivity::Action(taker);
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
}

}  // namespace Location::DrawClub
