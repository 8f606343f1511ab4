/*
 * Fills bars over time and reports when a fill has ended. The stepped bar keeps a whole percentage
 * beside the fill of the bar it extends: each change first updates that percentage and tells every
 * step to grow or shrink, then starts the smooth fill. The separate ProgressBar also slides
 * between two markers.
 */
#include "toolkit/widgets/progress_bars.h"

namespace Additions::RetractableUI {

REGISTER(RetractableScrollBar);
REGISTER(StepProgress);
REGISTER(StepByStepProgrgessBar);

void RetractableScrollBar::SetProgress(float progress, float time, Callback<> completed) {
  fill->FillTo(progress, time).Then(this, [this, completed] {
    // A full bar announces itself before the caller's own callback runs.
    if (fill->Fill() == 1) OnFillingBar();
    completed();
  });
}

void StepProgress::Init(float duration, Ease show, Ease hide) {
  std::tie(_duration, _show, _hide) = std::tuple(duration, show, hide);
  icon->GetNode()->SetLocalScale(0);
  _defaultSprite = icon->picture;
}

void StepProgress::Change(bool& own_lock, bool& other_lock, float scale, Ease ease, Asset<Picture> picture) {
  // The own lock is released only when a change the other way has ended. After an Increase,
  // further ones stop here until a Decrease has finished, so the bar can ask every step each time
  // without restarting animations.
  if (std::exchange(own_lock, true)) return;
  icon->picture = picture ? std::move(picture) : _defaultSprite;
  Tween::Scale(icon->GetNode(), scale, _duration).Ease(ease).Then(this, [&other_lock] { other_lock = false; });
}

void StepByStepProgrgessBar::OnCreated() {
  for (int i = 0; i < amount; ++i)
    _steps.emplace_back(MakeCopy(stepPregab, GetNode()))->Init(durationAnimation, show, hide);
  stepPregab->GetNode()->Deactivate();
}

void StepByStepProgrgessBar::ChangeProgress(int progress, Asset<Picture> increase, Asset<Picture> decrease) {
  constexpr float kFillSeconds = 0.5f;
  CountProgressProcent(progress, increase, decrease);
  AddProgress(static_cast<float>(progress) / 100, kFillSeconds);
}

void StepByStepProgrgessBar::ChangeStepProgress(int step, Asset<Picture> increase, Asset<Picture> decrease) {
  // The step is a distance, not a target: with 4 steps, 1 adds 25 percent and -1 takes 25 away.
  // The max avoids dividing by an amount of zero.
  ChangeProgress(100 * step / std::max(amount, 1), std::move(increase), std::move(decrease));
}

void StepByStepProgrgessBar::CountProgressProcent(int delta, const Asset<Picture>& increase,
                                                  const Asset<Picture>& decrease) {
  _currentProgress = Clamp(_currentProgress + delta, 0, 100);
  for (int reached_at = 0; const Ref<StepProgress>& step : _steps) {
    // With 4 steps the marks are 25, 50, 75 and 100, so at 60 the first two grow and the others
    // shrink. With 3 they are 33, 66 and 99, as the division drops the remainder. With no steps
    // the loop never divides.
    reached_at += 100 / amount;
    reached_at <= _currentProgress ? step->Increase(increase) : step->Decrease(decrease);
  }
}

}  // namespace Additions::RetractableUI

namespace UI {

REGISTER(ProgressBar);

void ProgressBar::OnFirstFrame() {
  // Placed at the hidden marker first, so that the opening Show has somewhere to slide from.
  _progressBarTransform->SetPosition(_hidePositionTransform->Position());
  if (_showInit) Show(false);
}

void ProgressBar::GoTo(Ref<Node> marker, bool shown) {
  constexpr float kMoveSeconds = 0.2f;
  if (!marker) return GetNode()->ActivateIf(shown);
  Tween::Move(_progressBarTransform, marker->Position(), kMoveSeconds);
}

void ProgressBar::Fill(float amount, float duration) {
  // Without a duration the fill is set at once and OnCompleteMission is not raised.
  if (duration == 0) return _fillImage->SetFill(amount);
  _fillImage->FillTo(amount, duration).Then(this, [this] { OnCompleteMission(); });
}

}  // namespace UI
