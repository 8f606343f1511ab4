/*
 * Funnels pauses by hand and by the application into ApplyPauseState, which stops the clock and
 * the mixer and tells the listeners. A pause by hand locks out the application's events until
 * SetPause(false).
 */
#include "framework/pause/pause_manager.h"

#include "engine/audio/mixer.h"
#include "framework/agents/application_event_agent.h"
#include "framework/agents/coroutine_handler.h"
#include "framework/core/ads_interop.h"
#include "framework/core/qel_debug.h"
#include "framework/settings/qel_settings.h"

namespace QEL {

void PauseManager::SetPause(bool pause) {
  if (pause == allowAppPause) {
    allowAppPause = !pause;
    QELDebugExtensions::Log(QELDebug::SceneLoader, "App pause {}", pause ? "locked" : "unlocked");
  }
  ApplyPauseState(pause);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause().Add(Owner::RunLong(), FollowApplication);
}

void PauseManager::ApplyPauseState(bool state) {
  // A repeated state ends here, so listeners hear only changes. The new state must be stored
  // before KeepTimeStill starts, or its loop would end at once.
  if (std::exchange(pauseState, state) == state) return;
  Clock::SetScale(state ? 0 : 1);
  Mixer::SetPaused(state);
  if (state) CoroutineHandler::Start(KeepTimeStill());
  OnPause.Invoke(state);
}

void PauseManager::FollowApplication(bool paused) {
  if (!allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
  QELDebugExtensions::Log(QELDebug::SceneLoader, "App pause changed to {} by the application's event",
                          paused ? "True" : "False");
  ApplyPauseState(paused);
}

// A physics step comes only when something has let time run again.
Routine PauseManager::KeepTimeStill() {
  while (pauseState) {
    co_await NextPhysicsStep();
    // Tested again because the game may have resumed during the wait, and a 0 would then freeze
    // it.
    if (pauseState) Clock::SetScale(0);
  }
}

}  // namespace QEL
