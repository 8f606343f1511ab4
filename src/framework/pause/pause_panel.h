// The panel that shows while the game is paused, and the buttons that pause it.
#pragma once

#include "engine/input/input.h"
#include "framework/views/dialogue_panel.h"

namespace QEL {

// It keeps the screen awake while it shows, and resumes the game when it is disabled.
class PausePanel : public DialoguePanel {
 public:
  AUTHORED(PausePanel, DialoguePanel, show_on_esc, ignore_application_pause);
  BINDABLE(IgnoreApplicationPause);

  void IgnoreApplicationPause(bool value) { ignore_application_pause = value; }
  void ShowPannel(bool show, bool use_tween = true) override;
  void OnBlockerClick() override;

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAppPause(bool paused) override;
  void FollowPause(bool paused);

  bool show_on_esc = true, ignore_application_pause = true;
  std::optional<int> defaultSleepTimeout;
};

class PauseButton : public ButtonClickHandler {
 public:
  AUTHORED(PauseButton, ButtonClickHandler, pause);

 private:
  void OnButtonClick() override;

  bool pause = false;
};

class PauseToggleButton : public ButtonClickHandler {
 public:
  AUTHORED(PauseToggleButton, ButtonClickHandler);

 private:
  void OnButtonClick() override;
};

}  // namespace QEL
