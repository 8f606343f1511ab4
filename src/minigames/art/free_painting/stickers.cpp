/*
 * Makes stickers from button taps and lets fingers move, scale and turn them. StickersController
 * creates each one, hands it to PaintController by event for its layer and undo, and applies
 * pinches and twists to currentItem, the sticker last made or taken hold of.
 * StickerTouchController sits on each sticker and handles the one-finger drag; its startDrag event
 * is what changes currentItem. Both listen to the same global gestures and divide them by finger
 * count, so the end of a pinch or twist must reset the drag through Reanchor.
 */
#include "minigames/art/free_painting/stickers.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/free_painting/paint_scene.h"

namespace FreePainting {

REGISTER(UIStickerController);
REGISTER(StickerController);
REGISTER(StickerTouchController);
REGISTER(StickersController);

namespace {

constexpr float kBurstSeconds = 2;
constexpr std::string_view kStickerIn = "SFX_sticker_in", kStickerReplace = "SFX_sticker_replace";

void PlayOnce(std::string_view name) { AudioController::Play(name).AllowDuplicate(false).Start(); }

}  // namespace

Asset<Picture> UIStickerController::GetSprite() const { return image ? image->picture : Asset<Picture>(); }

void StickerController::ChangeOrder(int order) { spriteRenderer->order = order; }

void StickerController::SetSticker(Asset<Picture> sprite) { spriteRenderer->picture = std::move(sprite); }

void StickerTouchController::OnEnabled() {
  // These signals carry the touches of the whole screen, so each handler has to work out whether a
  // gesture concerns this sticker.
  Gestures::touch_started.Add(this, &StickerTouchController::TouchStart);
  Gestures::touch_held.Add(this, &StickerTouchController::TouchHeld);
  Gestures::touch_ended.Add(this, &StickerTouchController::TouchEnd);
}

void StickerTouchController::OnDisabled() {
  Gestures::touch_started.Remove(this);
  Gestures::touch_held.Remove(this);
  Gestures::touch_ended.Remove(this);
  // A drag cut off by disabling must not go on when the sticker is enabled again.
  isMoveStart = false;
}

Vec3 StickerTouchController::ToWorld(Vec2 screen) const {
  const Ref<Camera> camera = rendererCamera ? rendererCamera : Camera::Main();
  return Vec3(camera->ScreenToWorld(screen), 0);
}

bool StickerTouchController::IsMine(const Gesture& gesture) const {
  return gesture.picked && gesture.picked->IsWithin(GetNode());
}

void StickerTouchController::SetInitialPos() { SetInitialPos(Input::Pointer()); }

void StickerTouchController::SetInitialPos(Vec2 screen) {
  mousPosition = screen;
  // Keeps the offset from the sticker to the finger. A sticker at (1, 1) taken at (1.5, 1) stores
  // (0.5, 0); when the finger reaches (3, 2), TouchHeld puts the sticker at (2.5, 2), so it
  // doesn't jump to centre itself under the finger.
  initialPos = ToWorld(screen) - Vec3(Vec2(GetNode()->Position()), 0);
}

Vec3 StickerTouchController::ClampPosition(Vec3 position) const {
  // With the default corners (7, -4) becomes (5, -3.5). Depth is always set to 0.
  return {std::clamp(position.x, bottomLeftPoint.x, topRightPoint.x),
          std::clamp(position.y, bottomLeftPoint.y, topRightPoint.y), 0};
}

void StickerTouchController::TouchStart(const Gesture& gesture) {
  // Touches with more than one finger are left to the pinch and twist of StickersController.
  if (!IsMine(gesture) || gesture.finger_count > 1) return;
  isMoveStart = true;
  _finger = gesture.finger;
  SetInitialPos(gesture.position);
  startDrag(GetNode());
  PlayOnce(kStickerReplace);
}

void StickerTouchController::TouchHeld(const Gesture& gesture) {
  // The drag goes by finger number and not by what lies under it, so a finger that outruns the
  // sticker keeps its hold.
  if (!isMoveStart || gesture.finger != _finger || gesture.finger_count > 1) return;
  mousPosition = gesture.position;
  // The position is free during the drag; TouchEnd brings it back inside the rectangle.
  GetNode()->SetPosition(ToWorld(gesture.position) - initialPos);
}

void StickerTouchController::TouchEnd(const Gesture& gesture) {
  // A lift counts if it happens over this sticker or comes from the finger that drags it, wherever
  // that finger is by then.
  if (!IsMine(gesture) && gesture.finger != _finger) return;
  SetInitialPos(gesture.position);
  PlayOnce(kStickerReplace);
  // With several fingers down, or with no drag under way, the lift only renews the offset and
  // plays the sound: endDrag isn't raised and the position isn't clamped.
  if (gesture.finger_count > 1 || !isMoveStart) return;
  isMoveStart = false;
  _finger = -1;
  endDrag(GetNode());
  GetNode()->SetPosition(ClampPosition(GetNode()->Position()));
}

void StickersController::OnEnabled() {
  UIStickerController::OnStickerSelected.Add(this, &StickersController::CreateSticker);
  StickerTouchController::startDrag.Add(this, [this](Ref<Node> sticker) { currentItem = sticker; });
  // Both directions share one handler; the sign decides whether the sticker shrinks or grows.
  Gestures::pinched_in.Add(this, [this](const Gesture& gesture) { Pinch(gesture, -1); });
  Gestures::pinched_out.Add(this, [this](const Gesture& gesture) { Pinch(gesture, 1); });
  Gestures::pinch_ended.Add(this, &StickersController::PinchEnd);
  Gestures::twisted.Add(this, &StickersController::Twist);
  Gestures::twist_ended.Add(this, &StickersController::TwistEnd);
}

void StickersController::OnDisabled() {
  UIStickerController::OnStickerSelected.Remove(this);
  StickerTouchController::startDrag.Remove(this);
  for (Gestures::Signal* signal : {&Gestures::pinched_in, &Gestures::pinched_out, &Gestures::pinch_ended,
                                   &Gestures::twisted, &Gestures::twist_ended}) {
    signal->Remove(this);
  }
}

void StickersController::CreateSticker(Ref<UIStickerController> button) {
  const Ref<PaintController> painter = PaintController::instance;
  // The limit goes by the painter's count, which undo lowers, and not by listCreatedStickers,
  // where undone stickers remain.
  if (!painter || painter->CountStickers() >= kMostStickers) return;
  const Ref<StickerController> sticker = MakeCopyAt(stickerPrefab, Vec3(0), stickersHolder);
  const Ref<Node> node = sticker->GetNode();
  node->SetAngle(0);
  // Two fingers can scale and turn the new sticker straight away, before it has ever been dragged.
  currentItem = node;
  if (particlePrefab) {
    const Ref<Node> burst = MakeCopyAt(particlePrefab, node->Position(), stickersHolder);
    if (const Ref<Particles> particles = burst->FindBelow<Particles>()) particles->Play();
    // The burst is a node of its own beside the sticker, so it can be removed after two seconds
    // without touching it.
    burst->DestroyAfter(kBurstSeconds);
  }
  sticker->SetSticker(button->GetSprite());
  node->SetLocalScale(Vec3(MinScale, MinScale, 1));
  // The collider takes its shape from the chosen picture, so it is added to each copy here.
  // EnableAllStickers switches it later.
  node->Add<PolygonCollider>()->SetPicture(button->GetSprite());
  node->Get<StickerTouchController>()->SetRendererCamera(rendererCamera);
  listCreatedStickers.push_back(node);
  painter->SetCountStickers(painter->CountStickers() + 1);
  // PaintController::Record listens to this: it gives the sticker the next layer and makes it the
  // newest item for undo.
  onStickerCreated(sticker->PaintingInstrumentBase());
  PlayOnce(kStickerIn);
}

void StickersController::EnableAllStickers(bool enable) {
  for (const Ref<Node>& sticker : listCreatedStickers) {
    // Entries stay in the list for good, so one whose node is gone has to be passed over.
    if (!sticker) continue;
    if (const Ref<Collider> collider = sticker->Get<Collider>()) collider->SetEnabled(enable);
  }
}

void StickersController::Pinch(const Gesture& gesture, float sign) {
  if (!currentItem || gesture.finger_count < 2) return;
  isPinchStart = true;
  const Vec3 scale = currentItem->LocalScale();
  const auto next = [&](float value) {
    // The step grows with frame time and pinch strength. At a scale of 0.5, with a frame of 0.02
    // s, a pinch of 100 and the default speed 0.05, it is 0.1: pinching out gives 0.6, pinching in
    // 0.4. At either limit the scale stays put.
    return std::clamp(value + sign * Clock::Delta() * gesture.pinch * speed, MinScale, MaxScale);
  };
  currentItem->SetLocalScale(Vec3(next(scale.x), next(scale.y), 1));
  zoomOut();
}

void StickersController::Twist(const Gesture& gesture) {
  if (!currentItem || gesture.finger_count < 2) return;
  isTwistStart = true;
  // The turn is added to the present angle and has no limit.
  currentItem->SetLocalAngle(currentItem->LocalAngle() + gesture.twist);
  twist();
}

void StickersController::PinchEnd(const Gesture& /*gesture*/) {
  // Acts once per pinch, and only if Pinch really changed a sticker; other ends leave a running
  // drag alone.
  if (!std::exchange(isPinchStart, false)) return;
  Reanchor();
}

void StickersController::TwistEnd(const Gesture& /*gesture*/) {
  if (!std::exchange(isTwistStart, false)) return;
  Reanchor();
}

// So that a one-finger drag after two fingers does not jump.
void StickersController::Reanchor() {
  if (!currentItem) return;
  const Ref<StickerTouchController> touch = currentItem->Get<StickerTouchController>();
  // TouchHeld now ignores the finger that stays down until a new TouchStart takes hold of the
  // sticker.
  touch->SetMoveStart(false);
  touch->SetInitialPos();
}

}  // namespace FreePainting
