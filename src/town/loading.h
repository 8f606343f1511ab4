// The loading scene: reads the dolls' skeletons one after another behind a bar that grows over the whole wait, then
// opens the main menu.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui_rect.h"

class Loading : public Component {
 public:
  AUTHORED(Loading, Component, _progressBar, _sizeMin, _sizeMax);

  void UpdateProgressBar(float progress) {
    _progressBar->SetSize(Lerp(_sizeMin, _sizeMax, std::clamp(progress, 0.f, 1.f)));
  }

 private:
  void OnFirstFrame() override { StartRoutine(WarmUp()); }
  Routine WarmUp();
  Routine Grow(float seconds);

  Ref<UiRect> _progressBar;
  Vec2 _sizeMin, _sizeMax;
};
