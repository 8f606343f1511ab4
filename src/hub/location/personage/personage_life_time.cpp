/*
 * Runs two countdowns as routines that advance once a frame, one shown as a share of its full time
 * and the other as a width. In each class the routines share one handle, so starting one replaces
 * the other, and growing the bar ends by awaiting the countdown. Both raise finishTime at zero,
 * and the sprite bar's event makes PersonageHider send the doll away.
 */
#include "hub/location/personage/personage_life_time.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "framework/layout/get_screen.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {
namespace {

constexpr float kMinute = 60;
constexpr float kRefillSeconds = 1, kGrowSpeed = 2;
constexpr float kSparkDelay = 0.2f, kSparkSeconds = 1;
const Vec3 kSparkHome{0, 2, 0};

}  // namespace

REGISTER(PersonageLifeTimeController);
REGISTER(PersonageLifeIndicatorController);
REGISTER(PersonageHider);

float PersonageLifeTimeController::MaxTime() const { return _startTime * kMinute; }

void PersonageLifeTimeController::Initialize() {
  Enable(true);
  ResetTimer();
}

void PersonageLifeTimeController::ResetTimer() {
  _timeLeft = MaxTime();
  StartTime();
}

void PersonageLifeTimeController::AddTime(float plustime) {
  // Time beyond a full bar is lost: with a start time of 2 and 90 seconds left, adding 1 gives 120
  // seconds, not 150.
  _timeLeft = std::min(_timeLeft + plustime * kMinute, MaxTime());
}

void PersonageLifeTimeController::FillInStart() { _slider->SetValue(1); }

void PersonageLifeTimeController::FillSlider() {
  // If the slider isn't behind the time left, the running countdown goes on undisturbed.
  if (_slider->Value() < _timeLeft / MaxTime()) RestartRoutine(_routine, Refill());
}

Routine PersonageLifeTimeController::CountDown() {
  for (; _timeLeft > 0; _timeLeft -= Clock::Delta()) {
    _slider->SetValue(_timeLeft / MaxTime());
    co_await NextFrame();
  }
  Finish();
}

Routine PersonageLifeTimeController::Refill() {
  // Only CountDown lowers _timeLeft, so the time stands still while the slider catches up.
  _particleEffect->Play();
  Tween::KillAll(_slider);
  co_await Tween::Value(_slider, _slider->Value(), _timeLeft / MaxTime(), kRefillSeconds,
                        [slider = _slider](float value) { slider->SetValue(value); });
  _particleEffect->Stop();
  co_await CountDown();
}

void PersonageLifeIndicatorController::Initialize() {
  _mainTime = maxScale;
  ResetTimer();
}

void PersonageLifeIndicatorController::ResetTimer() {
  IsActive = true;
  StopRoutine();
  SetWidth(maxScale);
}

void PersonageLifeIndicatorController::Hide() {
  StopRoutine();
  _timePanel->Deactivate();
}

void PersonageLifeIndicatorController::SetWidth(float width) {
  // Only the drawn width has a lower limit. _mainTime still runs down to zero, so the bar can rest
  // at its narrowest for a while before it finishes.
  _sliderImage->size.x = Clamp(width, _minScale, maxScale);
}

Routine PersonageLifeIndicatorController::Decrease() {
  if (!IsActive) co_return;
  for (; _mainTime > 0; _mainTime -= Clock::Delta() * _speed) {
    SetWidth(_mainTime);
    co_await NextFrame();
  }
  // Cleared before the event, so listeners find the bar already finished. Until ResetTimer sets it
  // again, both routines end without counting.
  IsActive = false;
  finishTime();
}

Routine PersonageLifeIndicatorController::Increase() {
  // Growth starts from the width now drawn: from 1.4 to 2.4 takes half a second at 2 units a
  // second.
  for (float width = _sliderImage->size.x; IsActive && width <= _mainTime; width += kGrowSpeed * Clock::Delta()) {
    SetWidth(width);
    co_await NextFrame();
  }
  co_await Decrease();
}

void PersonageHider::Hide() {
  // Her skin index is announced and the spark placed while she is still where she stood, before
  // she is reset and hidden.
  const auto doll = Get<PersonageController>();
  hidden(doll->GetSkinIndex());
  _particle->SetPosition(GetNode()->Position());
  doll->ResetActions();
  doll->Hide();

  _particle->Activate();
  Tween::Move(_particle, Vec2(GetScreen::right(), GetScreen::bottom()), kSparkSeconds)
      .Delay(kSparkDelay)
      .RealTime()
      .Then(_particle, [spark = _particle] {
        spark->Deactivate();
        spark->SetLocalPosition(kSparkHome);
      });
}

}  // namespace Location
