// The routine's progress: a slider from 0 to 1 that hearts fly into, with a mark for each apparatus.
#pragma once

#include "engine/ui/slider.h"
#include "gameflow/currencies/resource_item.h"
#include "minigames/sport/gymnastics/target_maker.h"

namespace Game::SportClub::Gymnastics {

struct StepUI {
  Asset<StepBase> step;
  float _timeToChange;  // the slider's value at which it is done
};

class StepsUIController : public Component {
 public:
  AUTHORED(StepsUIController, Component, _slider, _steps, _sliderOffset);
  BINDABLE(Check);

  int StepCount() const { return static_cast<int>(_steps.size()); }
  void Initialize(const std::vector<Asset<StepBase>>& steps);
  void Check();  // bound to the slider's changes

  Event<GymnasticType> NextType;

 private:
  Ref<Slider> _slider;
  std::vector<Ref<Image>> _steps;
  float _sliderOffset = 0.02f;
  std::vector<StepUI> _stepUIs;
  size_t _currentStep = 0;
};

class UISlider : public Component {
 public:
  AUTHORED(UISlider, Component, _slider, _particleSystem, _valueProgressForItem);

  // Calls made in one frame start from the same value, so they count as one.
  void AddValue();
  void Check();
  Vec3 GetHandlerPosition() const { return _slider->handle->GetNode()->Position(); }

  Event<> FilledSlider;  // perhaps more than once

 private:
  Ref<Slider> _slider;
  Ref<Particles> _particleSystem;
  float _valueProgressForItem = 0.07f;
  bool _complete = false;
};

class HeartAnimation : public Component {
 public:
  AUTHORED(HeartAnimation, Component, _createMovementItemsHandler, _resourceItemFactory, _slider, _delayBetweenItems,
           _dropRadius, _dropDuration, _scaleDuration, _pathDuration);

 private:
  void OnCreated() override { _createMovementItemsHandler->AddScore.Add(this, &HeartAnimation::OnAnimate); }
  void OnAnimate(Vec3 position, int count);

  Ref<CreateMovementItemsHandler> _createMovementItemsHandler;
  Ref<GameResources::ResourceItemFactory> _resourceItemFactory;
  Ref<UISlider> _slider;
  float _delayBetweenItems = 0.05f, _dropRadius = 1.2f, _dropDuration = 0.5f, _scaleDuration = 0.2f,
        _pathDuration = 0.5f;
};

}  // namespace Game::SportClub::Gymnastics
