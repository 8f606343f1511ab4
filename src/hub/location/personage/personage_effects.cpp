/*
 * Drives the fill bar, glow and shadow drawn round a doll. A fill is one tween on the bar's value,
 * and each new value sets the width too, so the two can't drift apart. A fill that reaches 1
 * empties the bar and hides it before raising finish, so a listener may start another at once.
 */
#include "hub/location/personage/personage_effects.h"

namespace Location {

REGISTER(CompleteFillIndicator);
REGISTER(PersonageCompleteIndicatorEffect);
REGISTER(PersonageShine);
REGISTER(PersonageShadowController);
REGISTER(ShadowHider);

void CompleteFillIndicator::SetNormalizedValue(float value) {
  _normalizedValue = Saturate(value);
  _spriteRenderer->size.x = Lerp(_minWidth, _maxWidth, _normalizedValue);
}

Tween CompleteFillIndicator::DoValue(float value, float duration) {
  return Tween::To(
      this, [this] { return _normalizedValue; }, [this](float now) { SetNormalizedValue(now); }, value, duration);
}

void PersonageCompleteIndicatorEffect::StartFill() {
  StopFill();
  _doValueTween = _fillIndicator->DoValue(1, _fillTime).Then(this, [this] {
    _fillIndicator->ResetValue();
    Show(false);
    finish();
  });
}

void PersonageCompleteIndicatorEffect::StopFill() {
  _fillIndicator->ResetValue();
  _doValueTween.Kill();
}

void PersonageShine::Initialize(int indexColor) {
  for (const Ref<Sprite>& image : _images) image->color = _colors.at(indexColor);
}

void PersonageShine::Show(bool show) {
  _anim->Trigger(show ? "Start" : "Stop");
  GetNode()->ActivateIf(show);
}

void PersonageShadowController::OnLateFrame() {
  if (!Get<Sprite>()->IsEnabled()) return;
  Reset();
  // Reset has just restored her own offset, so the limit isn't applied to last frame's result.
  // With a limit of 3, a shadow at 5 is drawn at 3, and one at 2 stays there.
  const Vec2 at = GetNode()->Position();
  if (at.y > maxYPosition) GetNode()->SetPosition(Vec2(at.x, maxYPosition));
}

}  // namespace Location
