/*
 * Holds a routine until the network is acceptable, and shows the player a message meanwhile. Run
 * asks KeepsWaiting once a frame, which compares the state with the last one seen and opens or
 * hides the panel. NetworkPanel is a simpler message of its own, tied to the loading of a level.
 */
#include "services/network/wait_allow_internet.h"

#include "engine/platform/platform.h"
#include "framework/core/player_language.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/warning_panel.h"

namespace QEL {

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return RussianOr("Ожидание сетевого подключения", "Waiting for network connection");
}

Routine WaitAllowInternet::Run() {
  while (KeepsWaiting()) co_await NextFrame();
}

bool WaitAllowInternet::KeepsWaiting() {
  const NetworkState state = Platform::Network();
  const bool acceptable = state == NetworkState::Wifi || (state == NetworkState::Mobile && !isUseWiFiOnly);
  // Mobile data will do unless the player wants WiFi only. A first test that returns false ends
  // the wait even while offline.
  if (acceptable || (IsStillWaitReachable && !IsStillWaitReachable())) {
    HideMessage();
    return false;
  }
  // A changed state only hides the old message; the next frame finds the state unchanged and shows
  // the one that fits.
  if (std::exchange(currentReachability, state) != state || (isDisplayDialog && !isDisplayDialog())) {
    HideMessage();
  } else if (!dialogVisible) {
    ShowDialog(state);
  }
  return true;
}

void WaitAllowInternet::HideMessage() {
  if (panel) std::exchange(panel, {})->HideMessage();
  dialogVisible = false;
}

void WaitAllowInternet::ShowDialog(NetworkState state) {
  dialogVisible = true;
  if (state == NetworkState::None) {
    panel = WarningPanel::Show(LangTextWaitNetworcConnection(), /*layer_above_fade=*/true)->SetEndlessProgress(true);
    return;
  }
  panel = WarningPanel::Show(RussianOr("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only"),
                             /*layer_above_fade=*/true);
  // Switching the toggle off makes mobile data acceptable at the next check. Without a toggle
  // value, WiFi only stays on.
  const auto accept = [asked = panel] { isUseWiFiOnly = asked->TryGetToggleValue().value_or(true); };
  panel->SetToggle(RussianOr("Использовать WiFi сеть", "Using WiFi only"), {}, true)
      ->OnAccept({panel, accept})
      ->OnCancel({panel, WarningMessageCancel});
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Test IsStillWaitReachable,
                                                     WaitAllowInternet::Test isDisplayDialog) {
  // The temporary lives until the whole co_await expression is finished, so Run can use its
  // members throughout.
  co_await WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog)).Run();
}

void NetworkPanel::ShowIf(bool shown) {
  // Does nothing when the panel is already as wanted, so it can be called again and again.
  if (shown && !_panel) _panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true);
  if (!shown && _panel) std::exchange(_panel, {})->HideMessage();
}

void NetworkPanel::Update() { ShowIf(SceneLoaderBase::IsLoadingLevel() && Platform::Network() == NetworkState::None); }

}  // namespace QEL
