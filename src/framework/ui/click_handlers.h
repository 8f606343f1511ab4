// The bases of components that answer a tap, a button or a toggle on their own node.
#pragma once

#include "engine/ui/button.h"
#include "framework/framework.h"

namespace QEL {

// Any tap, unless the node has a control that is not interactive.
class PointerClickBase : public Component, public ClickListener {
 public:
  AUTHORED(PointerClickBase, Component);

 protected:
  virtual void Click(const FingerEvent& eventData) = 0;

 private:
  void OnClick(const FingerEvent& event) override;
};

class PointerClickHandler : public PointerClickBase {
 public:
  AUTHORED(PointerClickHandler, PointerClickBase, click);

  Event<const FingerEvent&> click;

 private:
  void Click(const FingerEvent& eventData) override { click.Raise(eventData); }
};

class ButtonClickHandler : public Component {
 public:
  AUTHORED(ButtonClickHandler, Component, center_pivot);

 protected:
  void OnCreated() override;
  virtual void OnButtonClick() = 0;

  bool center_pivot = true;
  Ref<Button> button;
};

class ToggleButton : public Component {
 public:
  AUTHORED(ToggleButton, Component, center_pivot);
  BINDABLE(SetToggle);

  // A change reaches OnValueChanged, as a tap would.
  void SetToggle(bool param) { Get<Toggle>()->SetOn(param); }

 protected:
  void OnCreated() override;
  virtual void OnValueChanged(bool val) = 0;

  bool center_pivot = true;
  Ref<Toggle> toggle;
};

// A catcher of taps over the whole screen that tells everyone when it is up, and when it is tapped.
class CanvasBlocker : public Component, public ClickListener {
 public:
  AUTHORED(CanvasBlocker, Component);

  static inline Event<bool> OnCanvasLocked;
  static inline Event<> OnClicked;

 private:
  void OnEnabled() override { OnCanvasLocked.Raise(true); }
  void OnDisabled() override { OnCanvasLocked.Raise(false); }
  void OnClick(const FingerEvent&) override { OnClicked.Raise(); }
};

}  // namespace QEL
