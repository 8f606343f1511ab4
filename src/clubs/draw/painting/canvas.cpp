/*
 * Decides when the easel is painted, and at which point. A brush's startMovement makes the canvas
 * call InitProcess, which opens the canPaint gate and, after a still-life change, takes a new
 * photo as the target. A tip entering the canvas's trigger then sets paintStarted. While both
 * flags hold and a process exists, OnLateFrame strokes at the finger and DollTransparentBrush
 * strokes at its own position. Both brushes share the two flags; stopMovement closes the gate, and
 * a tip leaving or the pointer's release ends the stroke.
 */
#include "clubs/draw/painting/canvas.h"

#include "clubs/draw/painting/still_life.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PaintingProcessController);
REGISTER(DollTransparentBrush);
REGISTER(PaintingBrushActivity);
REGISTER(PencilBrushActivity);
REGISTER(PaintingCanvasActivity);

// --- Strokes

void PaintingProcessController::InitProcess() {
  // The flag is set before the photo is tried, so a failed one is not taken again at each brush
  // start, only after ResetProcess.
  if (!std::exchange(processInitialized, true)) {
    printScreenSaverController->ScreenshotProcess();
    const Asset<Picture> photo = printScreenSaverController->GetSavedSprite();
    if (!photo) {
      // What was stored cannot be read back: the canvas paints nothing until the still life changes.
      process.reset();
      // canPaint is not opened here, but the next start skips this block and opens it; from then
      // on the null process is what holds strokes back.
      return;
    }
    process = std::make_unique<PaintingProcessVariant>();
    process->Init(nullptr, targetPaintingTexture);
    transparentTextureController->RestartTextute(photo, true);
  }
  canPaint = true;
}

void PaintingProcessController::DollPaintingProcess(Vec3 pos) {
  if (canPaint && process && paintStarted) process->Process(pos);
}

void PaintingProcessController::OnLateFrame() {
  if (!canPaint) return;
  if (Input::PointerHeld() && Input::TouchCount() <= 1 && paintStarted && process) process->Process();
  // After a release the tip must enter the trigger again before strokes resume, even if it has not
  // left the canvas.
  if (Input::PointerReleased()) paintStarted = false;
}

void DollTransparentBrush::PlayBrush(bool play) {
  paintingStarted = play;
  if (play) {
    startMovement();
    animator->Trigger("Play");
  } else {
    stopMovement();
    animator->Trigger("Idle");
  }
}

void DollTransparentBrush::OnFrame() {
  if (paintingStarted) paintingProcessController->DollPaintingProcess(GetNode()->Position());
}

// --- The brushes

void PaintingBrushActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  GetNode()->SetLocalAngles({0, 180, 0});
  isStandedOnTaker = true;
}

void PaintingBrushActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (!taker || taker->takerType != TakerType::PERSONAGE) return;
  BackRotation();
  BackLayer();
  EnableAllColliders(GetNode(), true);  // its tip with it
  ShowImages(GetNode(), true);
  isStandedOnTaker = false;
}

void PaintingBrushActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  MovableActivity::OnDragStart();
  startMovement();
  // Its tip, a collider of its own, stays on to paint.
  EnableCollider(false);
}

void PaintingBrushActivity::OnDrag() {
  if (isThisObject) MovableActivity::OnDrag();
}

void PaintingBrushActivity::OnDragEnd() {
  // Without a drag of its own the brush raises no stopMovement and leaves its collider as it is.
  if (!isThisObject) return;
  MovableActivity::OnDragEnd();
  stopMovement();
  EnableCollider(true);
}

void PencilBrushActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
}

void PencilBrushActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (!taker || taker->takerType != TakerType::PERSONAGE) return;
  EnableCollider(true);
  ShowImages(GetNode(), true);
  isStandedOnTaker = false;
}

// --- The canvas

void PaintingCanvasActivity::OnEnabled() {
  StationaryActivity::OnEnabled();
  // Pointers, since a list of the events themselves would hold copies, and listening to those
  // would miss the brushes' own.
  for (Event<>* start : {&playerBrushController->startMovement, &dollBrushController->startMovement})
    Listen(*start, &PaintingCanvasActivity::OnBrush_startMovement);
  for (Event<>* stop : {&playerBrushController->stopMovement, &dollBrushController->stopMovement})
    Listen(*stop, &PaintingCanvasActivity::OnBrush_stopMovement);
  Listen(StillLifeItemActivity::isOnStillLife, &PaintingCanvasActivity::OnStillLifeChanged);
  Listen(StillLifeItemActivity::isOffStillLife, &PaintingCanvasActivity::OnStillLifeChanged);
}

void PaintingCanvasActivity::OnDisabled() {
  StationaryActivity::OnDisabled();
  // The list is emptied before the sounds stop, so a tip's later exit finds no entry and cannot
  // stop the same handle twice.
  for (auto& [tip, sound] : std::exchange(_brushSounds, {})) LocationSounds::StopSound(sound);
}

// The canvas takes paint only from a brush; a bare finger on it just rustles the paper.
void PaintingCanvasActivity::OnTouchUp() {
  if (IsTouched()) LocationSounds::PlaySound(kTapSound);
  StationaryActivity::OnTouchUp();
}

void PaintingCanvasActivity::OnTriggerEnter(Ref<Collider> other) {
  if (!other->GetNode()->HasTag(kTip)) return;
  paintingProcessController->SetPaintStarted(true);
  _brushSounds.emplace_back(other, LocationSounds::PlayActionSound(ActionsTypes::DRAWING_BRUSH, 0, true, true));
}

void PaintingCanvasActivity::OnTriggerExit(Ref<Collider> other) {
  if (!other->GetNode()->HasTag(kTip)) return;
  paintingProcessController->SetPaintStarted(false);
  const auto own = std::ranges::find(_brushSounds, other, &std::pair<Ref<Collider>, AudioHandler>::first);
  if (own == _brushSounds.end()) return;
  LocationSounds::StopSound(own->second);
  _brushSounds.erase(own);
}

}  // namespace Location::DrawClub
