// Slides a list of languages out by its own size, scrolled to the present one, and back in.
#pragma once

#include "framework/framework.h"

namespace engine {
class ScrollView;
}

namespace QEL {

class LangToggle;

class SlidingPanel : public Component {
 public:
  AUTHORED(SlidingPanel, Component, default_hidden, Rotator, scroller, slide_direction, sliderDeuration);
  BINDABLE(ShowMenu);

  // Shows it, or hides it again.
  void ShowMenu();
  virtual void Init();

  Vec2 GetSlidingTarget(bool show, const Rect& rect) const { return show ? rect.Size() * slide_direction : Vec2(); }
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);

 private:
  void OnCreated() override;
  void OnFirstFrame() override { Init(); }
  void ScrollToLanguageSoon();

  bool default_hidden = true, sliderShown = false;
  Ref<Node> Rotator;  // an arrow that turns over
  Ref<ScrollView> scroller;
  Vec2 slide_direction;
  float sliderDeuration = 0.5f;
  std::vector<Ref<LangToggle>> children;
};

}  // namespace QEL
