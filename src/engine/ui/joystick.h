// An on-screen stick. One finger anywhere in the node's rectangle pulls the knob away from the middle of the base.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Joystick : public Component, public PressListener, public DragListener {
 public:
  AUTHORED(Joystick, Component, base, knob, dead_zone, floating);

  Vec2 Tilt() const { return _tilt; }  // at most 1 long
  bool IsHeld() const { return _finger.has_value(); }

  void OnFingerDown(const FingerEvent& event) override;
  void OnFingerUp(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  float DragThreshold() const override { return 0; }

  Ref<UiRect> base, knob;  // the knob is a centred child of the base
  float dead_zone = 0.1f;
  bool floating = false;  // the base jumps to where the finger lands

 private:
  void OnCreated() override { UiRect::Of(GetNode())->catches = true; }
  void OnDisabled() override { Release(); }
  void Release();

  Vec2 _tilt;
  std::optional<int> _finger;
};

}  // namespace engine
