// What is drawn round a doll: the bar that fills while her wish is being met, her glow, and her shadow in a drag.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"

namespace Location {

// A sprite whose width follows a value from 0 to 1.
class CompleteFillIndicator : public Component {
 public:
  AUTHORED(CompleteFillIndicator, Component, _spriteRenderer, _minWidth, _maxWidth);

  float NormalizedValue() const { return _normalizedValue; }
  void SetNormalizedValue(float value);
  void ResetValue() { SetNormalizedValue(0); }
  Tween DoValue(float value, float duration);

 private:
  Ref<Sprite> _spriteRenderer;
  float _minWidth = 0, _maxWidth = 1, _normalizedValue = 0;
};

class PersonageCompleteIndicatorEffect : public Component {
 public:
  AUTHORED(PersonageCompleteIndicatorEffect, Component, _fillIndicator);

  void Show(bool show) { GetNode()->ActivateIf(show); }
  void SetFillTime(float time) { _fillTime = time; }
  void StartFill();
  void StopFill();

  Event<> finish;  // never for a fill that was stopped

 private:
  Ref<CompleteFillIndicator> _fillIndicator;
  float _fillTime = 0;
  Tween _doValueTween;
};

// Shown while she is free to be picked up.
class PersonageShine : public Component {
 public:
  AUTHORED(PersonageShine, Component, _anim, _images, _colors);

  void Initialize(int indexColor);
  void Show(bool show);

 private:
  Ref<ClipPlayer> _anim;
  std::vector<Ref<Sprite>> _images;
  std::vector<Color> _colors;  // for the player's own dolls, and for ready-made ones
};

// Goes with a lifted doll, but never higher than the back of the floor.
class PersonageShadowController : public Component {
 public:
  AUTHORED(PersonageShadowController, Component);

  void Show(bool show) { Get<Sprite>()->SetEnabled(show); }
  void Reset() { GetNode()->SetLocalPosition(_startPosition); }

  float maxYPosition = 0;  // in the world

 private:
  void OnCreated() override { _startPosition = GetNode()->LocalPosition(); }
  void OnLateFrame() override;

  Vec3 _startPosition;
};

// For an item whose shadow stays behind when it is lifted.
class ShadowHider : public Component {
 public:
  AUTHORED(ShadowHider, Component, _shadow);
  BINDABLE(Show);

  void Show(bool show) { _shadow->ActivateIf(show); }

 private:
  Ref<Node> _shadow;
};

}  // namespace Location
