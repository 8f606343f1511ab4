// The craft games' panels and buttons: a panel that slides between two resting places, a save button, and a beat
// that keeps a button in the eye.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace ConeGame::UI {

// Hidden when made. Asked to show while it hides, it turns back at once.
class Panel : public Component {
 public:
  AUTHORED(Panel, Component, _transform, _visiblePoint, _hidenPoint, _blocker, _showTime, _showEase);
  BINDABLE(Show, Hide);

  void Show();
  void Hide();
  bool IsShown() const { return _shown; }

 private:
  void OnCreated() override;
  Ref<UiRect> Rect() const;

  Ref<UiRect> _transform;
  Ref<UiRect> _visiblePoint, _hidenPoint;
  Ref<Node> _blocker;
  float _showTime = 0.3f;
  Ease _showEase = Ease::Linear;
  Tween _tween;
  bool _shown = false;
};

// Hidden as the scene starts; its taps go to whoever listens.
class SaveButton : public Component {
 public:
  AUTHORED(SaveButton, Component, _button);

  static inline Event<> OnClick;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { GetNode()->Deactivate(); }
  void Tapped() { OnClick(); }

  Ref<Button> _button;
};

}  // namespace ConeGame::UI

namespace ConeGame {

// Three beats and a rest, for as long as the button is enabled, in real time.
class ButtonPulsationAnimation : public Component {
 public:
  AUTHORED(ButtonPulsationAnimation, Component, _targetScale, _durationPulsation, _durationDelay);

 private:
  void OnCreated() override { _rest = GetNode()->LocalScale(); }
  void OnEnabled() override;
  void OnDisabled() override;

  float _targetScale = 1.2f;
  float _durationPulsation = 0.25f;
  float _durationDelay = 2;
  Vec3 _rest{1};
  Tween _animSequence;
};

}  // namespace ConeGame
