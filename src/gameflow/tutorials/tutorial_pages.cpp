/*
 * Places, resizes and fades a picture that can be tapped. A tap hides it and clears _canTap, so
 * further taps do nothing until SetPosition allows them again, on arrival if it moves there.
 */
#include "gameflow/tutorials/tutorial_pages.h"

#include "engine/ui/image.h"

namespace Game::Tutorial {

REGISTER(ClickImage);
REGISTER(TutorialStep);

constexpr float kSecondsPerUnit = 0.2f;

void ClickImage::OnClick(const FingerEvent&) {
  if (!_canTap) return;
  OnComplete();
  _iamge->color.a = 0;
  _canTap = false;
}

void ClickImage::SetPosition(Vec3 position, bool moving) {
  Show();
  if (moving) {
    // The speed is constant: a distance of 5 units takes 1 second.
    const float seconds = kSecondsPerUnit * glm::distance(GetNode()->Position(), position);
    Tween::Move(GetNode(), position, seconds).Then(this, [this] { _canTap = true; });
  } else {
    _canTap = true;
    GetNode()->SetPosition(position);
  }
}

void ClickImage::ScaleSettings(float, float time, bool loop) {
  const Ref<UiRect> rect = UiRect::Of(GetNode());
  // Width and height both go to _scalemin, once, or back and forth for good when looping.
  Tween::Value(rect, rect->Size(), Vec2(_scalemin), time, [rect](Vec2 size) {
    rect->SetSize(size);
  }).Loops(loop ? kForever : 1, Loop::BackAndForth);
}

void ClickImage::FadeImage(float value, float time) { Tween::Fade(_backgroungImage, value, time); }

void ClickImage::Show() { Tween::Fade(_iamge, _showFade, _fadeTime).Ease(_easeBackground); }

}  // namespace Game::Tutorial
