// Interface elements that slide between a shown and a hidden place. Showing and hiding never stop a slide under way.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

namespace Additions::RetractableUI {

class RetractableBase : public Component {
 public:
  AUTHORED(RetractableBase, Component, rectTransform, useScale, showPos, hidePos, showEase, hideEase);
  BINDABLE(MoveToShowPosition, MoveToHidePosition);

  void Show(float time, float scale = 1, Callback<> completed = {}) {
    Slide(showPos, showEase, time, scale, std::move(completed));
  }
  void Hide(float time, float scale = 1, Callback<> completed = {}) {
    Slide(hidePos, hideEase, time, scale, std::move(completed));
  }
  Vec2 ShowPos() const { return showPos; }
  Vec2 HidePos() const { return hidePos; }
  void CopyShowPosition() { showPos = Element()->At(); }
  void CopyHiddenPosition() { hidePos = Element()->At(); }
  void MoveToShowPosition() { Element()->SetAt(showPos); }
  void MoveToHidePosition() { Element()->SetAt(hidePos); }

 protected:
  Ref<UiRect> Element() const { return rectTransform ? rectTransform : UiRect::Of(GetNode()); }

  Vec2 showPos, hidePos;

 private:
  void Slide(Vec2 to, Ease ease, float time, float scale, Callback<> completed);

  Ref<UiRect> rectTransform;  // none means its own
  bool useScale = true;
  Ease showEase = Ease::InBack, hideEase = Ease::OutBack;
};

// Its click comes at the end of a press animation, during which it takes no other.
class RetractableButton : public RetractableBase {
 public:
  AUTHORED(RetractableButton, RetractableBase, button, clickScale, timeScale, clickEase, OnStartClick, OnClick);

  void Click();
  void EnableInteractable() { GetButton()->interactive = true; }
  void DisableInteractable() { GetButton()->interactive = false; }

  Event<> OnStartClick, OnClick;

 protected:
  void OnFirstFrame() override { GetButton()->clicked.Add(this, &RetractableButton::Click); }
  virtual void OnClickComplete() { OnClick(); }
  Ref<Button> GetButton() const { return button ? button : Get<Button>(); }

 private:
  Ref<Button> button;
  float clickScale = 0.8f;
  float timeScale = 1;  // the seconds that the animation takes
  Ease clickEase = Ease::InBack;
  bool _click = false;
};

// Its two places can be replaced for a while.
class RetractablePanel : public RetractableBase {
 public:
  AUTHORED(RetractablePanel, RetractableBase);

  void SetNewShowPos(Vec2 position) { showPos = position; }
  void SetNewHidePos(Vec2 position) { hidePos = position; }
  void SetDefaultShowPos() { showPos = _defaultShowPos; }
  void SetDefaultHidePos() { hidePos = _defaultHidePos; }

 protected:
  void OnCreated() override;

 private:
  Vec2 _defaultShowPos, _defaultHidePos;
};

// Marks what shuts a panel off from fingers.
class PanelBlocker : public Component {
 public:
  AUTHORED(PanelBlocker, Component);
};

namespace CheckPanel {

class PriceTag : public RetractablePanel {
 public:
  AUTHORED(PriceTag, RetractablePanel, button, tag, OnButtonClick);

  void ShowTag(float time);
  void HideTag() { PutAway(0.4f); }
  void FastHideTag() { PutAway(0); }

  Event<> OnButtonClick;

 private:
  void OnEnabled() override;
  void OnDisabled() override { button->clicked.Remove(this); }
  void PutAway(float time);

  Ref<Button> button;
  Ref<Node> tag;
};

}  // namespace CheckPanel
}  // namespace Additions::RetractableUI
