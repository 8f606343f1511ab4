/*
 * Keeps a dialogue in step with the pause state and lets clicks change that state. The blocker,
 * the back key, the buttons and the application's own pause all go to PauseManager, whose OnPause
 * event comes back through FollowPause to ShowPannel. The panel listens only from OnEnabled to
 * OnDisabled.
 */
#include "framework/pause/pause_panel.h"

#include "engine/platform/platform.h"
#include "framework/agents/key_listener.h"
#include "framework/core/ads_interop.h"
#include "framework/pause/pause_manager.h"

namespace QEL {

REGISTER(PausePanel);
REGISTER(PauseButton);
REGISTER(PauseToggleButton);

void PausePanel::ShowPannel(bool show, bool use_tween) {
  DialoguePanel::ShowPannel(show, use_tween);
  // Read once, before the first change made below: a later reading could find the kNeverSleep that
  // this panel set itself.
  if (!defaultSleepTimeout) defaultSleepTimeout = Platform::SleepTimeout();
  if (defaultSleepTimeout != Platform::kNeverSleep)
    Platform::SetSleepTimeout(show ? Platform::kNeverSleep : *defaultSleepTimeout);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

// Hidden in a game that is paused already, it would leave no way to resume.
void PausePanel::OnFirstFrame() { ShowPannel(PauseManager::IsPaused(), false); }

void PausePanel::OnEnabled() {
  DialoguePanel::OnEnabled();
  FollowPause(PauseManager::IsPaused());
  PauseManager::OnPause.Add(this, &PausePanel::FollowPause);
  if (show_on_esc) KeyListener::TakeBackKey({this, PauseManager::TogglePause});
}

void PausePanel::OnDisabled() {
  DialoguePanel::OnDisabled();
  PauseManager::OnPause.Remove(this);
  KeyListener::RemoveHandler(this);
  if (!PauseManager::IsPaused()) return;
  // FollowPause is unhooked by now, so this does not reach ShowPannel through it, and the sleep
  // timeout is put back by hand.
  PauseManager::SetPause(false);
  if (defaultSleepTimeout) Platform::SetSleepTimeout(*defaultSleepTimeout);
}

void PausePanel::OnAppPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::FollowPause(bool paused) {
  if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(paused);
}

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace QEL
