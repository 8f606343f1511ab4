// The colour buttons and their panel, the dial of the time left, and the count of jumps.
#pragma once

#include "engine/ui/image.h"
#include "minigames/shared/input_tutorial.h"
#include "minigames/shared/score_label.h"
#include "minigames/sport/hoops/track.h"

namespace Game::SportClub::Hoops::Scripts {

struct ICurrentID {
  virtual ~ICurrentID() = default;
  virtual int CurrentID() const = 0;  // the colour that is right just now
};

struct IInputSystem {
  virtual ~IInputSystem() = default;

  Event<int> OnPressed;
};

class InputButton : public Component {
 public:
  AUTHORED(InputButton, Component, _colorImage, ID);

  void Initialize(int id);
  void SetColor(int id);  // it stands for the new one at once, and shows it after a blink

  int ID = 0;
  Event<int> OnClick;

 private:
  Ref<Image> _colorImage;
  Tween _blink;
};

// Introduces the colours one by one, and from then on shuffles them at every press.
class UiInputsSystem : public Component, public IInputSystem {
 public:
  AUTHORED(UiInputsSystem, Component, _inputButtons, _countForShuffle, _inputTutorial);

  void Initialize(Ref<ICurrentID> currentID);
  // Presses count from the first of these until the second.
  void ActivateFirstTutorial();
  void Close();

 private:
  void InputButton_OnClick(int id);
  void Introduce(int id);
  void ShuffleColors();

  std::vector<Ref<InputButton>> _inputButtons;
  int _countForShuffle = 5;
  Ref<DanceClub::DanceBattle::Scripts::InputSystems::InputTutorial> _inputTutorial;
  Ref<ICurrentID> _currentID;
  int _counterForShuffle = 0;
  bool _isOpen = false;
};

class InputPanel : public Component {
 public:
  AUTHORED(InputPanel, Component, _self, _anchoredShowPosition, _anchoredHidePosition, _duration);

  void Show() { _self->SlideTo(_anchoredShowPosition, _duration); }
  void Hide() { _self->SlideTo(_anchoredHidePosition, _duration); }

 private:
  Ref<UiRect> _self;
  Vec2 _anchoredShowPosition, _anchoredHidePosition;
  float _duration = 0.5f;
};

class TimerView : public Component {
 public:
  AUTHORED(TimerView, Component, _filler, _arrow, _maxSpeedDecrease, _maxSpeedIncrease);

  void SetTimerInfoProvider(Ref<FixedUpdateTimer> timer) { _timerInfoProvider = timer; }

 private:
  void OnFrame() override;

  Ref<Image> _filler;
  Ref<Node> _arrow;
  Ref<FixedUpdateTimer> _timerInfoProvider;
  float _maxSpeedDecrease = 0.1f, _maxSpeedIncrease = 0.1f;  // of the dial, in a second
  float _t = 1;
};

class ScoreView : public ScoreLabel {
 public:
  AUTHORED(ScoreView, ScoreLabel);
};

}  // namespace Game::SportClub::Hoops::Scripts
