// The reward step of a win panel: shows what was earned, waits for a button, doubles it and flies it to the counter.
// The game has already paid the reward itself; only the doubling is paid here, whichever button is pressed.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/core/curve.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/sequence_operator.h"

namespace engine {
class AlphaGroup;
class Button;
class Image;
class Label;
class Particles;
class Picture;
class UiRect;
}  // namespace engine
class CollectorCounterView;

class MultiplierRewardButton : public Component {
 public:
  AUTHORED(MultiplierRewardButton, Component, _readySprite, _targetPosition, _button, _buttonImage, _animationCurve,
           _rewardText);

  void Initialize(bool isReady, int reward);
  Tween ShowButton();
  Tween PulseButton();
  void MoveToTargetPosition();
  void MoveToCenter();

  Event<> OnClick;

 private:
  void OnCreated() override;

  Asset<Picture> _readySprite;
  Vec2 _targetPosition;
  Ref<Button> _button;
  Ref<Image> _buttonImage;
  Curve _animationCurve;
  Ref<Label> _rewardText;
};

// The icon pops up and slides aside, uncovering the number.
class RewardPreview : public Component {
 public:
  AUTHORED(RewardPreview, Component, _diamond, _revealMask, _diamondTargetPosition, _diamondSwipeDuration,
           _maskDuration, _diamondShowDuration);

  Sequence Activate();

 private:
  Ref<UiRect> _diamond;
  Ref<UiRect> _revealMask;  // fills its parent, but for a margin on the left
  Vec2 _diamondTargetPosition;
  float _diamondSwipeDuration = 0.5f, _maskDuration = 0.3f, _diamondShowDuration = 0.3f;
};

class DiamondsAccrualEffect : public Component, public ISequenceOperation {
 public:
  AUTHORED(DiamondsAccrualEffect, Component, resourceType, _multiplier, _fade, _collectorCounterView, _spawnPoint,
           _particleSystem, _diamondsTextContainer, _continueButton, _rewardPreview, _rewardPanelCanvas,
           _multiplierRewardButton, _congratulationText);

  void Initialize(int reward);
  void GetEventReward(int reward) { Initialize(reward); }

  int Order() const override { return 1; }
  bool IsCanExecuted() const override { return _reward > 0; }
  void Execute() override;

 private:
  void OnCreated() override;
  void Sparkle();
  void Accrue();
  void ShowReward(int reward);

  ResourceType resourceType = ResourceType::Diamonds;
  float _multiplier = 2;
  Ref<Image> _fade;
  Ref<CollectorCounterView> _collectorCounterView;
  Ref<Node> _spawnPoint;
  Ref<Particles> _particleSystem;
  Ref<Label> _diamondsTextContainer;
  Ref<Button> _continueButton;
  Ref<RewardPreview> _rewardPreview;
  Ref<AlphaGroup> _rewardPanelCanvas;
  Ref<MultiplierRewardButton> _multiplierRewardButton;
  Ref<Label> _congratulationText;
  int _reward = 0;
  Sequence _sequence;
  bool _isInteractableButtons = true;
};
