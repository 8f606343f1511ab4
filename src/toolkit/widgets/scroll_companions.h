// Components that drive a ScrollView, or follow one.
#pragma once

#include "engine/core/curve.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace Game::Scripts::UI {

// Scrolls upwards by itself whenever no finger drags it.
class AutoScrollScrollRect : public Component {
 public:
  AUTHORED(AutoScrollScrollRect, Component, _scrollRect, _scrollSpeed);

 private:
  void OnFrame() override;

  Ref<ScrollView> _scrollRect;
  float _scrollSpeed = 3;  // whole lengths a second
};

}  // namespace Game::Scripts::UI

namespace Game::Scripts::Common {

// Keeps a view and a slider at the same place, whichever is moved.
class ScrollRectSliderMediator : public Component {
 public:
  AUTHORED(ScrollRectSliderMediator, Component, _scrollRect, _slider);

 private:
  void OnCreated() override;

  Ref<ScrollView> _scrollRect;
  Ref<Slider> _slider;
};

}  // namespace Game::Scripts::Common

namespace UISelect {

// Fades an image by how far a view is scrolled: a hint that there is more.
class ImageAlphaControlByScroll : public Component {
 public:
  AUTHORED(ImageAlphaControlByScroll, Component, _transparentCurve, _image, _controlType, _scrollRect);

  NAMED_MEMBER_ENUM(ControlType, Vertical, Horizontal);

 private:
  void OnEnabled() override { _scrollRect->scrolled.Add(this, &ImageAlphaControlByScroll::Apply); }
  void OnDisabled() override { _scrollRect->scrolled.Remove(this); }
  void OnFirstFrame() override;
  void Apply(Vec2 fraction);

  Curve _transparentCurve;
  Ref<Image> _image;
  ControlType _controlType = ControlType::Vertical;
  Ref<ScrollView> _scrollRect;
};

}  // namespace UISelect
