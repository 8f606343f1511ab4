// How a throw is aimed: an arrow sweeps across the lane until it is stopped, and then a slider swings for the power.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "minigames/sport/bowling/bowler.h"

class PanelMover;

namespace Bowling {

class Arrow : public Component {
 public:
  AUTHORED(Arrow, Component, _startX, _finalX, _arrowSpeed, _renderer, _background, _playerArrowColor,
           _playerArrowBackground, _opponentArrowColor, _opponentArrowBackground);

  void Show(BowlerType bowler);
  void Hide();
  void StartMoving();
  void StopMoving() { _moving.Kill(); }
  void PlayerArrowSettings() { Paint(_playerArrowColor, _playerArrowBackground); }
  void OpponentArrowSettings() { Paint(_opponentArrowColor, _opponentArrowBackground); }

  Event<float> ArrowPosition;  // the x at which it was stopped

 private:
  void OnCreated() override { SetShown(false); }
  void SetShown(bool shown);
  void Paint(Color color, Color background);

  float _startX = 0, _finalX = 0;
  float _arrowSpeed = 1;  // seconds from end to end
  Ref<Sprite> _renderer, _background;
  Color _playerArrowColor, _playerArrowBackground, _opponentArrowColor, _opponentArrowBackground;
  Tween _moving;
};

class BallPower : public Component {
 public:
  AUTHORED(BallPower, Component, _slide, _minPower, _maxPower, _powerSpeed, _panelMover);

  void Show();
  void Hide();
  void Throw() { Force(Lerp(_minPower, _maxPower, _slide->Value())); }
  void RandomForce() { Force(Random::Float(_minPower, _maxPower)); }

  Event<float> Force;

 private:
  Ref<Slider> _slide;
  float _minPower = 0, _maxPower = 0;
  float _powerSpeed = 1;  // seconds a swing
  Ref<PanelMover> _panelMover;
  Tween _powerRoutine;
};

// The place for buttons that aim and throw. The lane is played by tapping anywhere, so it shows none.
class UIManager : public Component {
 public:
  AUTHORED(UIManager, Component, _lockDropPosiiotnButton, _pushBallButton);
  BINDABLE(ShowLockPositionButton, HideLockPositionButton, ShowPushButton, HidePushButton);

  void ShowLockPositionButton() {}
  void HideLockPositionButton() {}
  void ShowPushButton() {}
  void HidePushButton() {}

 private:
  Ref<Button> _lockDropPosiiotnButton, _pushBallButton;
};

}  // namespace Bowling
