/*
 * Runs the slides, press animations and price tags of retractable elements. Showing and hiding
 * both end in Slide, which moves the element and, if useScale is set, scales it over the same
 * time; the completion follows the move.
 */
#include "toolkit/widgets/retractable.h"

namespace Additions::RetractableUI {

REGISTER(RetractableBase);
REGISTER(RetractableButton);
REGISTER(RetractablePanel);
REGISTER(PanelBlocker);
REGISTER(CheckPanel::PriceTag);

void RetractableBase::Slide(Vec2 to, Ease ease, float time, float scale, Callback<> completed) {
  if (useScale) Tween::Scale(Element()->GetNode(), scale, time).Ease(ease);
  Element()->SlideTo(to, time).Ease(ease).Then(std::move(completed));
}

void RetractableButton::Click() {
  if (std::exchange(_click, true)) return;
  OnStartClick();
  const Ref<Node> node = Element()->GetNode();
  // The scale to return to is read while the sequence is built, before the press shrinks the node.
  // The _click guard keeps a second press from reading a half-shrunk scale.
  Sequence(this)
      .Append(Tween::Scale(node, clickScale, timeScale / 2).Ease(clickEase))
      .Append(Tween::Scale(node, node->LocalScale().x, timeScale / 2))
      .Then(this, [this] {
        OnClickComplete();
        _click = false;
      });
}

void RetractablePanel::OnCreated() {
  _defaultShowPos = showPos;
  _defaultHidePos = hidePos;
}

void CheckPanel::PriceTag::OnEnabled() {
  button->clicked.Add(this, [this] { OnButtonClick(); });
}

void CheckPanel::PriceTag::ShowTag(float time) {
  button->interactive = true;
  tag->Activate();
  Show(time);
}

void CheckPanel::PriceTag::PutAway(float time) {
  button->interactive = false;
  // The tag is deactivated only after the slide, so it stays visible on its way out.
  Hide(time, 0, {tag, &Node::Deactivate});
}

}  // namespace Additions::RetractableUI
