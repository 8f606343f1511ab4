// The loading scene: reads the dolls' skeletons one after another behind a growing bar, then opens the main menu.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui_rect.h"

class Loading : public Component {
 public:
  AUTHORED(Loading, Component, _progressBar, _sizeMin, _sizeMax);

  void UpdateProgressBar(float progress) { _progressBar->SetSize(Lerp(_sizeMin, _sizeMax, progress)); }

 private:
  void OnFirstFrame() override { StartRoutine(WarmUp()); }
  Routine WarmUp();

  Ref<UiRect> _progressBar;
  Vec2 _sizeMin, _sizeMax;
};
