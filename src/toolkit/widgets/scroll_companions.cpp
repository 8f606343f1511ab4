/*
 * Small helpers that tie a scroll view to time, to a slider or to an image's opacity. All work
 * with the scroll position as a fraction from 0 to 1.
 */
#include "toolkit/widgets/scroll_companions.h"

namespace Game::Scripts::UI {

REGISTER(AutoScrollScrollRect);

void AutoScrollScrollRect::OnFrame() {
  if (_scrollRect->IsDragged()) return;
  const Vec2 fraction = _scrollRect->Fraction();
  // The speed is in fractions a second: 0.1 covers the whole height in ten seconds, and a negative
  // one runs the other way.
  _scrollRect->SetFraction({fraction.x, Saturate(fraction.y + Clock::Delta() * _scrollSpeed)});
}

}  // namespace Game::Scripts::UI

namespace Game::Scripts::Common {

REGISTER(ScrollRectSliderMediator);

void ScrollRectSliderMediator::OnCreated() {
  _slider->changed.Add(this, [this](float value) { _scrollRect->SetFraction(Vec2(value)); });
  // Set silently, so that the slider does not answer by scrolling the view again.
  _scrollRect->scrolled.Add(
      this, [this](Vec2 fraction) { _slider->SetValueSilently(_scrollRect->horizontal ? fraction.x : fraction.y); });
}

}  // namespace Game::Scripts::Common

namespace UISelect {

REGISTER(ImageAlphaControlByScroll);

void ImageAlphaControlByScroll::OnFirstFrame() {
  // The fraction depends on the content's size, so the layout is brought up to date before it is
  // read.
  _scrollRect->content->Relayout();
  Apply(_scrollRect->Fraction());
}

void ImageAlphaControlByScroll::Apply(Vec2 fraction) {
  _image->color.a = _transparentCurve.At(Saturate(_controlType == ControlType::Vertical ? fraction.y : fraction.x));
}

}  // namespace UISelect
