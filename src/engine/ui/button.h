// Things to press: the base of all widgets, the button, and the toggle with its group.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Catches fingers over its whole rectangle, squashes under them, and greys out when it is not interactive.
class Control : public Component, public PressListener {
 public:
  AUTHORED(Control, Component, interactive, pressed_scale, disabled_color);
  BINDABLE(SetInteractive);

  void SetInteractive(bool value) { interactive = value; }
  // Interactive itself, and inside no group that is not.
  bool TakesFingers() const;
  bool IsPressed() const { return _fingers > 0; }

  void OnFingerDown(const FingerEvent&) override;
  void OnFingerUp(const FingerEvent&) override;

  bool interactive = true;
  float pressed_scale = 0.88f;
  Color disabled_color{0.72f, 0.72f, 0.76f, 1};

 protected:
  void OnCreated() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  Ref<UiRect> _rect;

 private:
  int _fingers = 0;
};

class Button : public Control, public ClickListener {
 public:
  AUTHORED(Button, Control, clicked);
  BINDABLE(Click);

  void Click() { clicked.Raise(); }  // whether it is interactive or not
  void OnClick(const FingerEvent&) override;

  Event<> clicked;
};

// Of the toggles that name it, at most one is on.
class ToggleGroup : public Component {
 public:
  AUTHORED(ToggleGroup, Component, allows_none);

  bool allows_none = false;  // a tap on the one that is on switches it off

 private:
  friend class Toggle;

  Ref<class Toggle> _on;
};

class Toggle : public Control, public ClickListener {
 public:
  AUTHORED(Toggle, Control, _on, on_look, off_look, group, changed);
  BINDABLE(SetOn);

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);
  void OnClick(const FingerEvent&) override;

  Ref<Node> on_look, off_look;  // each is active only in its state
  Ref<ToggleGroup> group;
  Event<bool> changed;

 private:
  void OnCreated() override;

  bool _on = false;
};

}  // namespace engine
