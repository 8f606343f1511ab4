// Two parts from which a scene can put together a tutorial page of its own.
#pragma once

#include "engine/input/finger_events.h"
#include "gameflow/finger/finger.h"

namespace engine {
class Image;
}

namespace Game::Tutorial {

struct IStepComplete {
  virtual ~IStepComplete() = default;

  Event<> OnComplete;
};

struct ITutorialStep {
  virtual ~ITutorialStep() = default;

  Ref<Node> PointPosition;
  float OffsetTime = 0;
};

// A picture that completes its step when it is tapped, and then vanishes until it is placed again.
class ClickImage : public Component, public IStepComplete, public ClickListener {
 public:
  AUTHORED(ClickImage, Component, OnComplete, _backgroungImage, _iamge, _easeBackground, _fadeTime, _showFade,
           _scalemin);

  void OnClick(const FingerEvent&) override;
  void SetPosition(Vec3 position, bool moving);
  void ScaleSettings(float finalScale, float time, bool loop);  // the size goes to the authored one, whatever is given
  void FadeImage(float value, float time);

 private:
  void Show();

  Ref<Image> _backgroungImage, _iamge;
  Ease _easeBackground = Ease::Linear;
  float _fadeTime = 0, _showFade = 1, _scalemin = 0;
  bool _canTap = true;
};

class TutorialStep : public Component, public ITutorialStep {
 public:
  AUTHORED(TutorialStep, Component, PointPosition, OffsetTime, Moving, Scale, Finger, OnlyFinger, FingerAnimation,
           _action);
  BINDABLE(DOAction);

  void DOAction() { _action(); }

  bool Moving = false, Scale = false, Finger = false, OnlyFinger = false;
  FingerAnimations FingerAnimation = FingerAnimations::Double_Tap;

 private:
  Event<> _action;
};

}  // namespace Game::Tutorial
