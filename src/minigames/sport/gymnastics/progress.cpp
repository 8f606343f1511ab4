/*
 * Turns hits into progress. HeartAnimation flies hearts from the place of a hit to the slider's
 * handle, and their arrival calls UISlider::AddValue, which raises the value with a short tween.
 * StepsUIController compares that value with its marks to change the pictures and announce the
 * next apparatus, while UISlider tests for the end after its tween.
 */
#include "minigames/sport/gymnastics/progress.h"

#include "gameflow/flights/burst_flight.h"
#include "gameflow/flights/seen_places.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Gymnastics {

REGISTER(StepsUIController);
REGISTER(UISlider);
REGISTER(HeartAnimation);

constexpr float kFillSeconds = 0.05f, kFull = 0.99f;

void StepsUIController::Initialize(const std::vector<Asset<StepBase>>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const float share = static_cast<float>(i + 1) / static_cast<float>(steps.size());
    // With a maximum of 1, three steps and the default offset of 0.02, the marks lie at about
    // 0.313, 0.647 and 0.98. The offset puts the last one below kFull, so its picture can change
    // before the round ends.
    _stepUIs.push_back({steps[i], _slider->max * share - _sliderOffset});
    _steps.at(i)->picture = steps[i]->GetDefaultSprite();
  }
}

void StepsUIController::Check() {
  // A loop, so that a rise past several marks at once handles each in order. The last mark
  // announces nothing, as no apparatus follows.
  while (_currentStep < _stepUIs.size() && _slider->Value() >= _stepUIs[_currentStep]._timeToChange) {
    _steps[_currentStep]->picture = _stepUIs[_currentStep].step->GetActiveSprite();
    if (++_currentStep < _stepUIs.size()) NextType(_stepUIs[_currentStep].step->ElementType());
  }
}

void UISlider::AddValue() {
  if (_complete) return;
  Tween::Value(this, _slider->Value(), _slider->Value() + _valueProgressForItem, kFillSeconds, [this](float value) {
    _slider->SetValue(value);
  }).Then(this, &UISlider::Check);
  if (!_particleSystem->IsPlaying()) _particleSystem->Play();
}

void UISlider::Check() {
  // From zero, fourteen separate steps of 0.07 give 0.98, which is not enough; the fifteenth
  // completes the slider.
  if (_slider->Value() <= kFull) return;
  _complete = true;
  FilledSlider();
}

void HeartAnimation::OnAnimate(Vec3 position, int count) {
  const BurstFlight flight{.dropDuration = _dropDuration, .dropRadius = _dropRadius, .pathDuration = _pathDuration};
  // One leg serves the whole burst, so its hearts land together. By default they leave at 0.05
  // seconds and arrive at 1.05.
  const BurstFlight::Leg together{1, _delayBetweenItems, _delayBetweenItems + _dropDuration + _pathDuration};
  const Sequence timeline(this);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> heart = _resourceItemFactory->GetItem()->GetNode();
    heart->SetLocalScale(0);
    flight.Fly(timeline, together, heart, CanvasPlaceOf(position, heart), _slider->GetHandlerPosition());
    timeline.Insert(together.leaves, Tween::Scale(heart, 1, _scaleDuration))
        .CallAt(together.arrives, _slider, &UISlider::AddValue)
        .CallAt(together.arrives, heart, &Node::Deactivate);
  }
  timeline.Then(this, [] { AudioController::PlaySound("stars sound"); });
}

}  // namespace Game::SportClub::Gymnastics
