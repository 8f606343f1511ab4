/*
 * Turns touches, mouse and wheel into swipes and pinches, flies the camera to a region or back to
 * the full view, and keeps it inside the picture. Zoom is the camera's half-height, so a smaller
 * value is a closer view. Initialize() must run while the camera still shows the full view, as it
 * takes the outer limit from there. Dragging is allowed by _isCanSwipe, which a pinch or a
 * finished lamp flight turns on and a finished return to the full view turns off. Disabling inputs
 * stops gestures but not flights.
 */
#include "minigames/art/numbers_painting/camera_touch_zoom.h"

#include "engine/animation/tween/ease.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

constexpr float kLeastPinch = 0.01f;
constexpr float kRescaleSeconds = 0.2f;
constexpr float kZoomDelay = 0.3f, kZoomSeconds = 0.6f;
constexpr float kShownAbove = 0.1f;  // how far from the full view the zoom-out button shows

bool IsAbout(float a, float b) {
  // The tolerance grows with the values: near 5 it is about 0.000005. The tiny floor lets 0 and 0
  // pass the strict comparison.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

}  // namespace

REGISTER(CameraTouchZoom);
REGISTER(CameraBoundsFitter);
REGISTER(ScaleButton);

bool UIUtil::IsPointerOverUIObject() { return Input::PointerOverUi(); }

void CameraTouchZoom::Initialize() {
  _useMouse = !Platform::IsMobile();
  _maxOrtho = _camera->half_height;
}

float CameraTouchZoom::CurrentOrtho() const { return _camera->half_height; }

void CameraTouchZoom::SetOrtho(float size) {
  // Listeners hear of real changes only.
  if (size == _camera->half_height) return;
  _camera->half_height = size;
  OnOrthoChanged(size);
}

void CameraTouchZoom::OnFrame() {
  if (!_inputsEnabled) return;
  _useMouse ? HandleMouse() : HandleTouches();
  // A phone has no wheel, but a computer playing one does.
  HandleWheel();
}

void CameraTouchZoom::HandleTouches() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() == 2 && touches[0].phase != Touch::Phase::Ended && touches[1].phase != Touch::Phase::Ended) {
    _isTouching = true;
    // Taking each finger's delta off its position gives the distance one step earlier, so no pinch
    // state is kept between frames.
    const float oldDistance =
        glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
    const float newDistance = glm::distance(touches[0].position, touches[1].position);
    if (std::abs(oldDistance - newDistance) > kLeastPinch) {
      OnPinch((touches[0].position + touches[1].position) / 2.f, oldDistance, newDistance);
    }
    return;
  }
  // Also reached when one of two fingers lifts. The finger left then does not drag until a new
  // touch begins, which keeps the picture from jumping after a pinch.
  if (touches.size() != 1) {
    _isTouching = false;
    return;
  }
  const Touch& touch = touches[0];
  switch (touch.phase) {
    case Touch::Phase::Ended:
      _isTouching = false;
      break;
    case Touch::Phase::Moved:
      _touch0LastPosition = touch.position;
      if (_isTouching && touch.delta != Vec2()) OnSwipe(touch.delta);
      break;
    case Touch::Phase::Began:
      if (UIUtil::IsPointerOverUIObject() && !_ignoreUI) break;
      _touch0StartPosition = _touch0LastPosition = touch.position;
      _isTouching = true;
      break;
    case Touch::Phase::Resting:
      break;
  }
}

void CameraTouchZoom::HandleMouse() {
  if (Input::PointerPressed()) {
    // A press that starts on the interface leaves _isTouching unset, so holding and moving from
    // there does not drag.
    if (UIUtil::IsPointerOverUIObject() && !_ignoreUI) return;
    _touch0StartPosition = _touch0LastPosition = Input::Pointer();
    _isTouching = true;
  } else if (Input::PointerHeld() && _isTouching) {
    const Vec2 delta = Input::Pointer() - _touch0LastPosition;
    _touch0LastPosition = Input::Pointer();
    if (delta != Vec2()) OnSwipe(delta);
  } else if (Input::PointerReleased()) {
    _isTouching = false;
  }
}

void CameraTouchZoom::HandleWheel() {
  const float wheel = Input::Wheel();
  if (wheel == 0) return;
  // A wheel step is a pinch from distance 1 to the scroll speed. At 1.1 a step in takes a
  // half-height of 4 to about 3.64, and a step out takes it to 4.4.
  OnPinch(Input::WheelPosition(), 1, wheel < 0 ? 1 / _mouseScrollSpeed : _mouseScrollSpeed);
}

void CameraTouchZoom::OnSwipe(Vec2 delta) {
  if (!_isCanSwipe || !_inputsEnabled) return;
  // Subtracting the world place of the screen's origin leaves a pure offset, free of where the
  // camera stands. It is negated below so that the picture follows the finger.
  const Vec2 moved = _camera->ScreenToWorld(delta) - _camera->ScreenToWorld(Vec2());
  GetNode()->MoveBy(Vec3(-moved, 0));
}

void CameraTouchZoom::OnPinch(Vec2 centre, float oldDistance, float newDistance) {
  if (!_inputsEnabled || newDistance <= 0) return;
  const Vec2 before = _camera->ScreenToWorld(centre);
  // Fingers going from 100 to 200 apart halve the half-height, say from 4 to 2. The inner min
  // keeps the lower limit from passing the upper one, which std::clamp does not allow.
  const float size = std::clamp(CurrentOrtho() * oldDistance / newDistance, std::min(_minOrtho, _maxOrtho), _maxOrtho);
  SetOrtho(size);
  const Vec2 after = _camera->ScreenToWorld(centre);
  // The zoom shifts the world point under the fingers; moving by the difference puts it back.
  GetNode()->MoveBy(Vec3(before - after, 0));
  if (IsAbout(size, _maxOrtho) || size > _maxOrtho) {
    ReScale();
  } else {
    _isCanSwipe = true;
  }
}

void CameraTouchZoom::ReScale() {
  _zoomTween.Stop();
  RestartRoutine(_rescaleTween, Fly({0, 0}, _maxOrtho, 0, kRescaleSeconds, false));
}

void CameraTouchZoom::Zoom(Vec2 target) {
  // Must come first, because ReScale() stops _zoomTween. The flight out takes 0.2 seconds and the
  // flight in waits 0.3, so keep the delay the longer of the two or both would move the camera at
  // once.
  ReScale();
  RestartRoutine(_zoomTween, Fly(target, std::min(_minOrtho, _maxOrtho), kZoomDelay, kZoomSeconds, true));
}

Routine CameraTouchZoom::Fly(Vec2 to, float size, float delay, float seconds, bool canSwipeAfter) {
  if (delay > 0) co_await Seconds(delay);
  // Read after the delay, so the flight starts from where the camera is by then and not from where
  // it was when asked.
  const Vec2 from = GetNode()->Position();
  const float from_size = CurrentOrtho();
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Clock::Delta();
    const float t = Eased(engine::Ease::OutQuad, std::min(1.f, elapsed / seconds));
    GetNode()->SetPosition(glm::mix(from, to, t));
    SetOrtho(glm::mix(from_size, size, t));
  }
  _isCanSwipe = canSwipeAfter;
}

void CameraBoundsFitter::OnLateFrame() {
  if (!_camera || !_maxXY || !_minXY) return;
  const Ref<Node> node = _camera->GetNode();
  const Vec2 position = node->Position();
  const Vec2 half = _camera->WorldArea().Size() / 2.f;
  // The limits for the view's centre. With bounds from -8 to 8 and a half-width of 5 they are -3
  // and 3, so a centre at 4 goes back to 3. A half-width of 10 gives 2 and -2, and the centre is
  // set to 0.
  const Vec2 low = Vec2(_minXY->Position()) + half, high = Vec2(_maxXY->Position()) - half;
  Vec2 fitted = position;
  for (int axis = 0; axis < 2; ++axis) {
    if (low[axis] > high[axis]) {
      // Wider than the bounds: pushing it in from both sides would only make it swing.
      fitted[axis] = (low[axis] + high[axis]) / 2;
    } else {
      fitted[axis] = std::clamp(position[axis], low[axis], high[axis]);
    }
  }
  if (fitted != position) node->SetPosition(Vec3(fitted, node->Position().z));
}

void ScaleButton::OnCreated() {
  if (_button) _button->clicked.Add(this, &ScaleButton::Button_OnClick);
}

void ScaleButton::Button_OnClick() {
  if (_cameraScaler) _cameraScaler->ReScale();
}

void ScaleButton::OnFrame() {
  if (!_cameraScaler || !_shown) return;
  _shown->ActivateIf(std::abs(_cameraScaler->CurrentOrtho() - _cameraScaler->MaxOrtho()) > kShownAbove);
}

}  // namespace Game::DrawClub::NumbersPainting::Scripts
