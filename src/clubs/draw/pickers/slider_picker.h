// A hue slider: its knob slides along a spectrum, and the colour is the hue under it at full saturation and
// brightness. Its ControlManager finds the controls under the finger; dragging one holds the room still.
#pragma once

#include "clubs/draw/pickers/hsb_color.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "hub/location/cameras/drawing_camera_events.h"

namespace Location::DrawClub {

class BaseControl : public Component {
 public:
  AUTHORED(BaseControl, Component);

  virtual void Select(Vec2 pressPosition);
  virtual void Reset();
  virtual void Submit() = 0;
  virtual void Refresh() = 0;

  bool Pressed = false;
  Vec2 PressPosition, Offset;
};

class Slider : public BaseControl {
 public:
  AUTHORED(Slider, BaseControl, MinValue, MaxValue);

  Event<> OnSubmit;

  void Submit() override { OnSubmit(); }
  void Refresh() override;
  void SetKnobPosition(float position);

  float Value = 0, MinValue = 0, MaxValue = 1;
  bool PreviousPressed = false;
  float Size = 0;  // the background's width in texels
  Ref<Node> Background, Knob;
  float MaxExtent = 0, Min = 0, Max = 0, NormalizedValue = 0;

 private:
  void OnCreated() override;
  void OnFrame() override;

  Ref<engine::Camera> Camera;
};

// Owned by a slider picker, which steps it every frame.
class ControlManager : public Object {
 public:
  static inline Event<>& startDrag = DrawingCameraEvents::controlDragStarted;
  static inline Event<>& endDrag = DrawingCameraEvents::controlDragEnded;

  ControlManager();

  static Ref<BaseControl> CheckCollider(Ref<engine::Collider> collider);
  void Update();

  Ref<BaseControl> SelectedControl;
  std::vector<Ref<Slider>> Controls;  // those tagged "Slider" when it was made

 private:
  Ref<BaseControl> ControlUnderFinger(Vec2 finger);

  Ref<engine::Camera> Camera;
  Ref<BaseControl> ControlBuffer;  // under the last ray
};

class ColorPickerSlider : public Component {
 public:
  AUTHORED(ColorPickerSlider, Component, SpriteRenderer);

  int Width() const;
  int Height() const;
  Color GetColor() const { return color; }
  void UpdateColor(HSBColor hsb) { color = hsb.ToColor(); }
  HSBColor SliderValueToHSBColor(bool) const { return {SpectrumSlider->Value, 1, 1, 1}; }

  Ref<Slider> SpectrumSlider;
  Ref<Sprite> SpriteRenderer;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Color color = kWhite;
  Owned<ControlManager> _controls;
};

}  // namespace Location::DrawClub
