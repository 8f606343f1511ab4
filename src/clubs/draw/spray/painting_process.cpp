/*
 * Runs one finger stroke over a figure. StartPaint arms the input and OnFrame keeps trying to
 * begin the stroke while the pointer is held, then moves the trail with the finger. FinishPaint
 * hands the trail's colour to the figure and disarms the input. The edges that SetBoundsPositions
 * stores decide where a stroke may begin and how far the trail may go, so it has to run first. A
 * separate tween can tint the same sprite, and ending a stroke kills it.
 */
#include "clubs/draw/spray/painting_process.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace Location::DrawClub {

REGISTER(PaintingProcess);

namespace {

float SquaredDifference(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

}  // namespace

void PaintingProcess::OnCreated() { mainCamera = Camera::Main(); }

Vec2 PaintingProcess::Finger() const { return mainCamera->ScreenToWorld(Input::Pointer()) - Vec2(offset, 0); }

// Nothing here follows the figure: the edges are world positions taken at the time of the call, so
// call it again once the figure has moved.
void PaintingProcess::SetBoundsPositions() {
  const Rect local = targetSprite->LocalBounds();
  const Ref<Node> figure = targetSprite->GetNode();
  const Vec3 maxPoint = figure->ToWorld(local.max), minPoint = figure->ToWorld(local.min);
  maxX = maxPoint.x + margin;
  maxY = maxPoint.y + margin;
  minX = minPoint.x - margin;
  minY = minPoint.y - margin;
}

void PaintingProcess::StartPaint() {
  // Set before the bounds test, so that a finger that comes down outside still starts the stroke
  // when it slides in: OnFrame calls this again while there is no trail.
  isInternalInput = true;
  const Vec2 at = Finger();
  if (at.x > maxX || at.x < minX || at.y > maxY || at.y < minY || trailCreated) return;
  painingStarted = trailCreated = true;
  startPaint();
  if (!trailsHolder) trailsHolder = Node::Create("Holder", GetNode());
  trailObject = MakeCopyAt(trailTemplate, Vec3(at, 0), trailsHolder);
  trailRenderer = trailObject->Get<Trail>();
  if (!trailRenderer) return;
  SetColorToGradient(targetColor);
  SetSize(currentSize);
  // The trail starts at the finger with a single point, whatever points the copy had.
  trailRenderer->Clear();
  trailRenderer->AddPoint(Vec3(at, 0));
}

void PaintingProcess::OnFrame() {
  if (!isInternalInput || !Input::PointerHeld()) return;
  if (!trailObject) return StartPaint();
  const Vec2 at = Finger();
  trailObject->SetPosition(Vec3(std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY), 0));
}

// trailCreated is cleared only here. After FinishColor alone, a held finger cannot begin another
// stroke.
void PaintingProcess::FinishPaint() {
  FinishColor();
  endPaint();
  trailCreated = isInternalInput = false;
  trailObject = nullptr;
}

void PaintingProcess::FinishColor() {
  if (!painingStarted) return;
  // A tint still running would go on changing the sprite and override the stroke's colour.
  coloring.Kill();
  if (trailRenderer) {
    const Color key = trailRenderer->start_color.WithAlpha(1);
    // The trail is drawn at alpha 0.5, so alpha is put back to 1 before comparing. A near match
    // takes targetColor itself, which avoids rounding drift. If targetColor changed during the
    // stroke, the trail's colour wins.
    targetSprite->color = SquaredDifference(key, targetColor) < kSameColor ? targetColor : key;
  }
  if (trailsHolder) trailsHolder->Destroy();
  trailsHolder = trailObject = nullptr;
  trailRenderer = nullptr;
  painingStarted = false;
}

void PaintingProcess::SetColor(Color color) {
  targetColor = color;
  // A running tint starts afresh towards the new colour and takes 3 seconds, however much time it
  // had left.
  if (coloring.IsActive()) Colored(3);
}

void PaintingProcess::Colored(float time) {
  coloring.Kill();
  coloring = Tween::Tint(targetSprite, targetColor, time);
}

// The paint colour at half strength, along the whole trail.
void PaintingProcess::SetColorToGradient(Color color) {
  trailRenderer->start_color = trailRenderer->end_color = color.WithAlpha(kTrailAlpha);
}

// Like SetColorToGradient, this needs a stroke with a Trail: trailRenderer is null before the
// first one and after FinishColor.
void PaintingProcess::SetSize(float size) { trailRenderer->width = size * 0.1f; }

Ref<Node> PaintingProcess::TryGetTrail() const {
  if (!trailsHolder || trailsHolder->Children().empty()) return nullptr;
  return trailsHolder->Children().back();
}

}  // namespace Location::DrawClub
