// The paint scene's camera: pinched in and out, dragged while zoomed in, never further out than the full view it
// starts with, and flown to a region by the lamp. A fitter keeps the view on the picture.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class ICameraScaler {
 public:
  virtual ~ICameraScaler() = default;
  virtual float MaxOrtho() const = 0;
  virtual float CurrentOrtho() const = 0;
  virtual void Zoom(Vec2 target) = 0;
  virtual void ReScale() = 0;
};

class ICameraHandler : public ICameraScaler {
 public:
  virtual bool InputsEnabled() const = 0;
  virtual void SetInputsEnabled(bool enabled) = 0;
};

struct UIUtil {
  static bool IsPointerOverUIObject();
};

class CameraTouchZoom : public Component, public ICameraHandler {
 public:
  AUTHORED(CameraTouchZoom, Component, _camera, _mouseScrollSpeed, _ignoreUI, _minOrtho);

  void Initialize();
  float MaxOrtho() const override { return _maxOrtho; }
  float CurrentOrtho() const override;
  void Zoom(Vec2 target) override;
  void ReScale() override;
  bool InputsEnabled() const override { return _inputsEnabled; }
  void SetInputsEnabled(bool enabled) override { _inputsEnabled = enabled; }
  bool IsTouching() const { return _isTouching; }
  bool CanSwipe() const { return _isCanSwipe; }

  void OnSwipe(Vec2 delta);
  void OnPinch(Vec2 centre, float oldDistance, float newDistance);

  Event<float> OnOrthoChanged;  // the camera's new half-height

 private:
  void OnFrame() override;
  void HandleTouches();
  void HandleMouse();
  void HandleWheel();
  void SetOrtho(float size);
  Routine Fly(Vec2 to, float size, float delay, float seconds, bool canSwipeAfter);

  Ref<Camera> _camera;
  float _mouseScrollSpeed = 1.1f;
  bool _ignoreUI = false;
  // The half-height of the closest view, which a pinch stops at and the lamp flies to. It is the scene's: the
  // picture's regions and its numbers must show whole and sharp there, not one number over a wash of a single texel.
  float _minOrtho = 0.1f;

  Vec2 _touch0StartPosition, _touch0LastPosition;
  bool _useMouse = false;  // a computer's mouse, not a phone's fingers
  bool _isCanSwipe = false;
  bool _isTouching = false;
  bool _inputsEnabled = true;
  float _maxOrtho = 5;
  RoutineHandle _rescaleTween, _zoomTween;
};

// Keeps the view inside the picture's area; on an axis where the view is the larger it stays in the middle.
class CameraBoundsFitter : public Component {
 public:
  AUTHORED(CameraBoundsFitter, Component, _camera, _maxXY, _minXY);

 private:
  void OnLateFrame() override;

  Ref<Camera> _camera;
  Ref<Node> _maxXY, _minXY;
};

// The zoom-out button, shown only while zoomed in.
class ScaleButton : public Component {
 public:
  AUTHORED(ScaleButton, Component, _button, _shown);

  void Construct(ICameraScaler* cameraScaler) { _cameraScaler = cameraScaler; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Button_OnClick();

  Ref<Button> _button;
  Ref<Node> _shown;
  ICameraScaler* _cameraScaler = nullptr;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
