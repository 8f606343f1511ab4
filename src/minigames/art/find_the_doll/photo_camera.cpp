/*
 * Slides the camera sideways between two limits and stages the photo of a found doll. CameraMoving
 * turns the drag into a target in OnFrame and glides there in OnLateFrame; the tutorial sets the
 * same target from outside. Photo times the sound, the zoom and the flash, and ScaleTo holds
 * dragging off through _canDrag until the zoom is in.
 */
#include "minigames/art/find_the_doll/photo_camera.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "media/audio/audio_controller.h"

namespace ArtClub::FindTheDoll {
namespace {

constexpr float kDepth = -10;
constexpr float kCloseEnough = 0.1f;
constexpr float kPhotoDelay = 0.2f;  // from the find to the zoom
constexpr float kFlashLead = 0.1f;   // the flash starts this long before the zoom is in
constexpr float kFlashUp = 0.2f, kFlashDown = 0.1f;
constexpr float kAboveFeet = 1.8f;  // the photo is of her face, not her shoes

}  // namespace

REGISTER(CameraMoving);
REGISTER(CameraScaler);
REGISTER(FindTheDollSoundHandler);
REGISTER(UICamaraContent);

void CameraMoving::OnCreated() {
  cam = Get<Camera>();
  target_position = GetNode()->Position();
}

void CameraMoving::OnFrame() {
  if (!_canDrag || TutorialMove) return;
  const Ref<Node> node = GetNode();
  if (Input::PointerPressed()) {
    flag = false;
    node->SetPosition(Vec3(Clamped(node->Position().x), 0, kDepth));
    hit_position = Input::Pointer();
    camera_position = node->Position();
    // A hold counts as a drag only if its press was seen here, so a finger put down while dragging
    // was off does not pull the view.
    startMove = true;
  } else if (Input::PointerHeld() && startMove) {
    current_position = Input::Pointer();
    // Both points are converted with the camera where it is now, so its own motion cancels out.
    // The view moves against the finger: from x = 3, a drag of 2 to the right gives a target of 1.
    const Vec2 moved = cam->ScreenToWorld(current_position) - cam->ScreenToWorld(hit_position);
    target_position = camera_position - Vec3(moved, 0);
    flag = true;
  }
  if (Input::PointerReleased()) startMove = false;
}

void CameraMoving::OnLateFrame() {
  if (!((_canDrag && flag) || TutorialMove)) return;
  const Ref<Node> node = GetNode();
  const float x = Clamped(target_position.x);
  const float t = std::clamp(Clock::Delta() * _speed, 0.0f, 1.0f);
  const Vec3 position = node->Position();
  node->SetPosition(position + (Vec3(x, 0, kDepth) - position) * t);
  // The flag outlives the release, so the view goes on gliding until it is within 0.1 of its
  // target.
  if (std::abs(node->Position().x - x) < kCloseEnough) flag = false;
}

void CameraScaler::OnCreated() {
  _camera = Get<Camera>();
  _startSize = _camera->half_height;
}

void CameraScaler::ScaleTo(Vec3 point) {
  _cameraMoving->_canDrag = false;
  const Ref<Node> node = GetNode();
  // Copied into the callback, so the way back leads to the x where the zoom began.
  const float back_x = node->Position().x;
  _xPosition = back_x;
  Tween::Move(node, point, _scaleTime);
  Tween::Field(_camera, &Camera::half_height, _scaleSize, _scaleTime).Ease(Ease::Linear).Then(this, [this, back_x] {
    AudioController::PlaySound("photo_click", StreamGroup::FX);
    Tween::Field(_camera, &Camera::half_height, _startSize, _scaleTime);
    Tween::Move(GetNode(), Vec3(back_x, 0, kDepth), _scaleTime);
    _cameraMoving->_canDrag = true;
  });
}

void FindTheDollSoundHandler::PlaySound(const Asset<Sound>& clip) {
  if (clip) AudioController::PlaySound(clip, StreamGroup::FX, 1);
}

void UICamaraContent::Show() { _canvas->GetNode()->Activate(); }

void UICamaraContent::Hide() { _canvas->GetNode()->Deactivate(); }

void UICamaraContent::OnCameraScaleTo(Vec3 point) { StartRoutine(Photo(point)); }

Routine UICamaraContent::Photo(Vec3 point) {
  co_await RealSeconds(kPhotoDelay);
  _soundHandler->FindZUM();
  _cameraScaler->ScaleTo(Vec3(point.x, point.y + kAboveFeet, kDepth));
  // With the default zoom of 0.5 seconds the flash starts 0.4 seconds into it and is brightest at
  // 0.6, just after the picture is in.
  co_await RealSeconds(_cameraScaler->ScaleTime() - kFlashLead);
  Splash();
}

void UICamaraContent::Splash() {
  _soundHandler->CameraShot();
  Sequence(this).Append(Tween::Fade(_splash, 1, kFlashUp)).Append(Tween::Fade(_splash, 0, kFlashDown));
}

}  // namespace ArtClub::FindTheDoll
