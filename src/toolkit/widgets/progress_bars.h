// Bars that fill smoothly. A fill is a fraction: 1 is full.
#pragma once

#include "engine/ui/image.h"
#include "toolkit/widgets/retractable.h"

namespace Additions::RetractableUI {

class RetractableScrollBar : public RetractableBase {
 public:
  AUTHORED(RetractableScrollBar, RetractableBase, fill, icon, OnFillingBar);

  void SetProgress(float progress, float time, Callback<> completed = {});
  void AddProgress(float progress, float time, Callback<> completed = {}) {
    SetProgress(fill->Fill() + progress, time, std::move(completed));
  }
  void SetIcon(Asset<Picture> picture) { icon->picture = std::move(picture); }

  Event<> OnFillingBar;  // a filling ended full

 private:
  Ref<Image> fill, icon;
};

// One step of a bar: an icon that grows in and shrinks away. While it moves it takes no other request.
class StepProgress : public Component {
 public:
  AUTHORED(StepProgress, Component, frame, icon);

  void Init(float duration, Ease show, Ease hide);
  // No picture means the one it started with.
  void Increase(Asset<Picture> picture) { Change(_lookIncrease, _lookDecrease, 1, _show, std::move(picture)); }
  void Decrease(Asset<Picture> picture) { Change(_lookDecrease, _lookIncrease, 0, _hide, std::move(picture)); }

 private:
  void Change(bool& own_lock, bool& other_lock, float scale, Ease ease, Asset<Picture> picture);

  Ref<Image> frame, icon;
  float _duration = 0;
  Ease _show{}, _hide{};
  bool _lookIncrease = false, _lookDecrease = false;
  Asset<Picture> _defaultSprite;
};

class StepByStepProgrgessBar : public RetractableScrollBar {
 public:
  AUTHORED(StepByStepProgrgessBar, RetractableScrollBar, stepPregab, amount, durationAnimation, show, hide);

  const std::vector<Ref<StepProgress>>& Steps() const { return _steps; }
  // By that many percent.
  void ChangeProgress(int progress, Asset<Picture> increase = {}, Asset<Picture> decrease = {});
  void ChangeStepProgress(int step, Asset<Picture> increase = {}, Asset<Picture> decrease = {});
  void Reset() { ChangeProgress(-100); }

 private:
  void OnCreated() override;
  void CountProgressProcent(int delta, const Asset<Picture>& increase, const Asset<Picture>& decrease);

  Ref<StepProgress> stepPregab;  // in the scene
  int amount = 0;
  float durationAnimation = 0;
  Ease show = Ease::OutBack, hide = Ease::InBack;
  std::vector<Ref<StepProgress>> _steps;
  int _currentProgress = 0;
};

}  // namespace Additions::RetractableUI

namespace UI {

// Moves between two markers. Without the marker, or fast, it switches its node on or off instead.
class ProgressBar : public Component {
 public:
  AUTHORED(ProgressBar, Component, _progressBarTransform, _fillImage, _showPositionTransform, _hidePositionTransform,
           _showInit, OnCompleteMission);
  BINDABLE(Show, Hide);

  void Show(bool fast) { GoTo(fast ? nullptr : _showPositionTransform, true); }
  void Hide(bool fast) { GoTo(fast ? nullptr : _hidePositionTransform, false); }
  void Fill(float amount, float duration);

  Event<> OnCompleteMission;  // a filling that took time has ended

 private:
  void OnFirstFrame() override;
  void GoTo(Ref<Node> marker, bool shown);

  Ref<Node> _progressBarTransform, _showPositionTransform, _hidePositionTransform;
  Ref<Image> _fillImage;
  bool _showInit = false;
};

}  // namespace UI
