// A value between two limits, shown as a filled bar and a handle. Not interactive, it is a progress bar.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {

class Slider : public Control, public DragListener {
 public:
  AUTHORED(Slider, Control, min, max, _value, whole_numbers, direction, fill, handle, changed);
  BINDABLE(SetValue);

  float Value() const { return _value; }  // exactly `max` at the top
  void SetValue(float value);
  void SetValueSilently(float value);
  float Fraction() const { return Unlerp(min, max, _value); }
  void SetFraction(float fraction) { SetValue(Lerp(min, max, fraction)); }

  void OnFingerDown(const FingerEvent& event) override { OnDrag(event); }
  void OnDrag(const FingerEvent& event) override;
  float DragThreshold() const override { return 0; }
  void OnFieldsChanged() override { SetValueSilently(_value); }

  float min = 0, max = 1;
  bool whole_numbers = false;
  FillDirection direction = FillDirection::right;
  Ref<Image> fill;
  Ref<UiRect> handle;  // travels across its parent
  Event<float> changed;

 private:
  void OnCreated() override;
  void OnLateFrame() override { _rect->catches = interactive; }  // a progress bar lets fingers through
  int Axis() const { return direction == FillDirection::up || direction == FillDirection::down; }
  float Directed(float fraction) const;

  float _value = 0;
};

}  // namespace engine
