/*
 * Hooks a component to the button or toggle on its own node as it is created, so that a subclass
 * only fills in the handler, and lets a plain tap through only when no control on the node refuses
 * fingers.
 */
#include "framework/ui/click_handlers.h"

#include "engine/animation/clips/clip_player.h"
#include "framework/layout/rect_transform_utils.h"

namespace QEL {
namespace {

// A control must still move while the game is paused.
void PrepareControl(const Ref<Node>& node, bool center_pivot) {
  if (const Ref<ClipPlayer> animator = node->Get<ClipPlayer>()) animator->real_time = true;
  if (center_pivot) RectTransformUtils::CenterPivot(UiRect::Of(node));
}

}  // namespace

REGISTER(PointerClickBase);
REGISTER(PointerClickHandler);
REGISTER(ButtonClickHandler);
REGISTER(ToggleButton);
REGISTER(CanvasBlocker);

void PointerClickBase::OnClick(const FingerEvent& event) {
  const Ref<Control> selectable = Get<Control>();
  if (!selectable || selectable->TakesFingers()) Click(event);
}

// A subclass that overrides this must still call it, or OnButtonClick is never subscribed.
void ButtonClickHandler::OnCreated() {
  button = Get<Button>();
  button->clicked.Add(this, &ButtonClickHandler::OnButtonClick);
  PrepareControl(GetNode(), center_pivot);
}

void ToggleButton::OnCreated() {
  toggle = Get<Toggle>();
  toggle->changed.Add(this, &ToggleButton::OnValueChanged);
  PrepareControl(GetNode(), center_pivot);
}

}  // namespace QEL
