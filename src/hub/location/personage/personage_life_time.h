// Two bars that count down a doll's stay in a club, and what sends her away when one runs out. They rest until they are
// initialised, which no club does at present.
#pragma once

#include "toolkit/patterns/subscriber.h"

namespace engine {
class Particles;
class Slider;
class Sprite;
}  // namespace engine

namespace Location {

// A slider in the interface. It is authored and topped up in minutes, and counts in seconds.
class PersonageLifeTimeController : public Component {
 public:
  AUTHORED(PersonageLifeTimeController, Component, _lifetimePanel, _slider, _particleEffect, _startTime);

  void Initialize();
  void ResetTimer();
  void StartTime() { RestartRoutine(_routine, CountDown()); }
  void StopTime() { _routine.Stop(); }
  void AddTime(float plustime);
  // Shows the time that was added, and counts on.
  void FillSlider();
  void FillInStart();
  void Enable(bool enable) { _lifetimePanel->ActivateIf(enable); }
  float GetLifetime() const { return static_cast<float>(Rounded(_timeLeft * 100)) / 100; }
  void Finish() { finishTime(); }
  bool IsActive() const { return _timeLeft > 0; }

  Event<> finishTime;

 private:
  float MaxTime() const;
  Routine CountDown();
  Routine Refill();

  Ref<Node> _lifetimePanel;
  Ref<Slider> _slider;  // from 0 to 1
  Ref<Particles> _particleEffect;
  float _startTime = 1, _timeLeft = 0;
  RoutineHandle _routine;
};

// A sprite whose width, in units, is the time that is left.
class PersonageLifeIndicatorController : public Component {
 public:
  AUTHORED(PersonageLifeIndicatorController, Component, _timePanel, _sliderImage, _speed, _minScale);

  static constexpr float maxScale = 2.4f;

  void Initialize();
  void ResetTimer();
  void StartDecreaseLifeTimer() { RestartRoutine(_routine, Decrease()); }
  // Grows to the time that was added, and then shrinks again.
  void StartIncreaseLifeTimer() { RestartRoutine(_routine, Increase()); }
  void StopRoutine() { _routine.Stop(); }
  void AddTime(float plustime) { _mainTime = std::min(_mainTime + plustime, maxScale); }
  void Show() { _timePanel->Activate(); }
  void Hide();

  Event<> finishTime;
  bool IsActive = false;

 private:
  void SetWidth(float width);
  Routine Decrease();
  Routine Increase();

  Ref<Node> _timePanel;
  Ref<Sprite> _sliderImage;
  float _speed = 0, _minScale = 0;  // units a second; the narrowest that it is drawn
  float _mainTime = 0;
  RoutineHandle _routine;
};

// On a doll: sends her back to the panel, and a spark after her.
class PersonageHider : public Subscriber {
 public:
  AUTHORED(PersonageHider, Subscriber, _lifeTime, _particle);

  void Initialize() { Listen(_lifeTime->finishTime, &PersonageHider::Hide); }
  void Hide();

  static inline Event<int> hidden;  // with her skin index

 private:
  Ref<PersonageLifeIndicatorController> _lifeTime;
  Ref<Node> _particle;  // not below the doll, who is switched off before it flies
};

}  // namespace Location
