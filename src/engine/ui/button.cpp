/*
 * Counts the fingers held on a widget, eases its squash and sets its shade in late frames, and
 * turns clicks into button events or toggle changes. Presses and clicks both ask TakesFingers
 * first, so a widget that is not interactive ignores them.
 */
#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kSquashPerSecond = 2.5f;

}  // namespace

REGISTER(Control);

void Control::OnCreated() {
  _rect = UiRect::Of(GetNode());
  _rect->catches = true;
}

bool Control::TakesFingers() const {
  return interactive && std::ranges::all_of(RawNode().FindAllAbove<AlphaGroup>(), [](const Ref<AlphaGroup>& group) {
           return group->interactive || !group->IsEnabled();
         });
}

void Control::OnFingerDown(const FingerEvent&) { _fingers += TakesFingers(); }
// A finger that landed while the widget ignored it was never counted, so its release must not take
// the count below zero.
void Control::OnFingerUp(const FingerEvent&) { _fingers = std::max(_fingers - 1, 0); }

void Control::OnDisabled() {
  _fingers = 0;
  _rect->squash = 1;
  _rect->shade = kWhite;
}

void Control::OnLateFrame() {
  _rect->squash = Approach(_rect->squash, IsPressed() ? pressed_scale : 1, kSquashPerSecond * Clock::RealDelta());
  _rect->shade = interactive ? kWhite : disabled_color;
}

REGISTER(Button);

void Button::OnClick(const FingerEvent&) {
  if (TakesFingers()) Click();
}

REGISTER(ToggleGroup);
REGISTER(Toggle);

void Toggle::OnCreated() {
  Control::OnCreated();
  SetOnSilently(_on);
}

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  SetOnSilently(on);
  changed.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  _on = on;
  if (on_look) on_look->ActivateIf(on);
  if (off_look) off_look->ActivateIf(!on);
  if (!on || !group) return;
  // The group names this toggle before the former one goes off. Even on this silent path the
  // former raises its own changed event.
  const Ref<Toggle> former = std::exchange(group->_on, this);
  if (former && former != this) former->SetOn(false);
}

void Toggle::OnClick(const FingerEvent&) {
  if (TakesFingers() && !(_on && group && !group->allows_none)) SetOn(!_on);
}

}  // namespace engine
