/*
 * Turns touches into strokes made of child nodes. TouchHolder follows one finger and raises
 * OnMoved and OnEnded in world coordinates; an instrument given the holder through SetTouchHolder
 * draws on each move and stops its sound at the end. Lines add points to a curve, while the spray
 * drops copies of a sprite, and both draw only inside a DrawArea.
 */
#include "minigames/art/free_painting/instruments.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "media/audio/audio_controller.h"

namespace FreePainting {

REGISTER(DrawArea);
REGISTER(TouchHolder);
REGISTER(PaintingInstrumentBase);
REGISTER(PaintingLine);
REGISTER(PaintingTiledLine);
REGISTER(PaintingSpray);

bool DrawArea::CheckIsInArea(Vec2 worldPos) {
  // Looks at every collider under the point, so something lying over the area does not block it.
  return std::ranges::any_of(Physics::AtPoint(worldPos),
                             [](const Ref<Collider>& hit) { return static_cast<bool>(hit->Get<DrawArea>()); });
}

Vec2 TouchHolder::ToWorld(Vec2 screen) const { return curCamera->ScreenToWorld(screen); }

void TouchHolder::OnFrame() {
  // A negative fingerId means that no finger is being followed.
  if (!isEnabled || fingerId < 0) return;
  if (!curCamera) curCamera = Camera::Main();
  if (!curCamera) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.finger != fingerId) continue;
    // Only moves are dropped over the interface; a finger lifted there still ends the stroke.
    if (touch.phase == Touch::Phase::Moved && !Picking::OverUi(touch.position)) {
      OnMoved(ToWorld(touch.position));
    } else if (touch.phase == Touch::Phase::Ended) {
      const Vec2 world = ToWorld(touch.position);
      OnEnded(world);
      OnSEnded(world);
      // Reset after both events, so their handlers run while the finger is still set.
      fingerId = -1;
      isEnabled = false;
      return;
    }
  }
}

void PaintingInstrumentBase::SetTouchHolder(Ref<TouchHolder> holder) {
  touchHolder = holder;
  holder->OnEnded.Add(this, [this](Vec2 at) { TouchHolder_OnEnded(at); });
  holder->OnMoved.Add(this, [this](Vec2 at) { TouchHolder_OnMoved(at); });
}

void PaintingInstrumentBase::OnDisabled() {
  if (!touchHolder) return;
  touchHolder->OnEnded.Remove(this);
  touchHolder->OnMoved.Remove(this);
}

void PaintingInstrumentBase::SetSortingOrder(int order) {
  sortingOrder = order;
  // The order is added, so the parts keep their layering: 0 and 1 become 10 and 11 for an order of
  // 10. A second call would add again.
  for (const Ref<Drawable>& drawable : GetNode()->FindAllBelow<Drawable>(Inactive::Include)) drawable->order += order;
}

void PaintingInstrumentBase::SetUndo() {
  isUndoed = true;
  GetNode()->Deactivate();
}

void PaintingLine::OnCreated() {
  mainCamera = Camera::Main();
  curvedLineRenderer = Get<CurvedLineRenderer>();
  lineRenderer = Get<Line>();
  curvedLineRenderer->Clear();
}

void PaintingLine::TouchHolder_OnMoved(Vec2 worldPos) {
  Draw(worldPos);
  AudioController::Play(kDrawingSound).AllowDuplicate(false).Start();
}

void PaintingLine::TouchHolder_OnEnded(Vec2 /*worldPos*/) { AudioController::StopSound(kDrawingSound); }

void PaintingLine::SetColor(Color value) {
  color = value;
  // The line itself is drawn opaque, whatever alpha came in; the field keeps the colour as given.
  lineRenderer->start_color = lineRenderer->end_color = value.WithAlpha(1);
}

void PaintingLine::SetSize(float size) {
  currentSize = size;
  curvedLineRenderer->lineWidth = size * 0.1f;
}

void PaintingLine::Draw(Vec2 worldPos) {
  if (!DrawArea::CheckIsInArea(worldPos)) return;
  ++counter;
  const Ref<Node> point = Node::Create(fmt::format("Point [{}]", counter), GetNode());
  // Placed before it joins the curve, so that the renderer gets a point already in position.
  point->SetPosition(Vec3(worldPos, 0));
  curvedLineRenderer->AddManualPoint(point->Add<CurvedLinePoint>());
}

void PaintingLine::OnFrame() {
  if (!isInternalInput || !Input::PointerHeld() || Input::PointerOverUi() || !mainCamera) return;
  Draw(mainCamera->ScreenToWorld(Input::Pointer()));
}

void PaintingTiledLine::SetColor(Color value) { lineRenderer->material.color = value; }

void PaintingTiledLine::Draw(Vec2 worldPos) {
  PaintingLine::Draw(worldPos);
  lineRenderer->material.tiling = {curvedLineRenderer->GetLenght() / curvedLineRenderer->lineWidth, 1};
}

void PaintingSpray::TouchHolder_OnMoved(Vec2 worldPos) {
  Draw(worldPos);
  AudioController::Play(kSpraySound).AllowDuplicate(false).Start();
}

void PaintingSpray::TouchHolder_OnEnded(Vec2 /*worldPos*/) { AudioController::StopSound(kSpraySound); }

void PaintingSpray::Draw(Vec2 worldPos) {
  if (!DrawArea::CheckIsInArea(worldPos) || !srcSprayObj) return;
  const Ref<Node> dab = MakeCopyAt(srcSprayObj, Vec3(worldPos, 0), GetNode());
  ++_dabs;
  if (const Ref<Sprite> look = dab->FindBelow<Sprite>()) {
    look->picture = sprite;
    look->color = kWhite;
    // Set outright and not added: this dab did not exist when SetSortingOrder went over the
    // children.
    look->order = sortingOrder;
  }
  // Size 0 keeps the dab at its full scale of 1, and size 5 gives 1.5.
  const float scale = currentSize * 0.1f + 1;
  dab->SetLocalScale(Vec3(scale, scale, 0));
  dab->SetLocalAngle(Random::Float(0, 360));  // so that the puffs of one stroke do not line up
}

}  // namespace FreePainting
