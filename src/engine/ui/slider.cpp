/*
 * Turns a finger's place on the track into a value and a value into the bar's fill and the
 * handle's anchor, raising `changed` when the clamped result differs from the value before.
 */
#include "engine/ui/slider.h"

namespace engine {

REGISTER(Slider);

void Slider::OnCreated() {
  Control::OnCreated();
  SetValueSilently(_value);
}

// Its own inverse, so it serves both ways: leftwards, fraction 0.25 puts the handle at 0.75, and a
// finger at 0.75 gives 0.25 back.
float Slider::Directed(float fraction) const {
  return direction == FillDirection::left || direction == FillDirection::down ? 1 - fraction : fraction;
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) changed.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  // Rounding comes before the clamp, so the limits have the last word.
  _value = Clamp(whole_numbers ? std::nearbyint(value) : value, min, max);
  if (fill) {
    fill->fill_direction = direction;
    fill->SetFill(Fraction());
  }
  if (!handle) return;
  Anchor anchor = handle->GetAnchor();
  anchor.min[Axis()] = anchor.max[Axis()] = Directed(Fraction());
  handle->SetAnchor(anchor);
}

void Slider::OnDrag(const FingerEvent& event) {
  if (!TakesFingers()) return;
  const Ref<UiRect> track = handle ? UiRect::Of(handle->GetNode()->Parent()) : _rect;
  const Rect area = track->Area();
  SetFraction(Directed(Unlerp(area.min[Axis()], area.max[Axis()], track->ScreenToLocal(event.position)[Axis()])));
}

}  // namespace engine
