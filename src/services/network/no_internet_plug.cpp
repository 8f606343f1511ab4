/*
 * Shows or hides a node by the state of the network, checked on enabling and then every second.
 */
#include "services/network/no_internet_plug.h"

#include "engine/platform/platform.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/settings/qel_settings.h"

namespace QEL::Utility {

REGISTER(NoInternetPlug);

void NoInternetPlug::OnEnabled() {
  constexpr float kRefreshSeconds = 1;
  // Returning here leaves plug as it was authored, with no check running.
  if (forAssetBundlesOnly && !QELSettings::AllowedAssetBundles()) return;
  Refresh();
  action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kRefreshSeconds);
}

void NoInternetPlug::Refresh() {
  if (plug) plug->ActivateIf(Platform::Network() == NetworkState::None);
}

}  // namespace QEL::Utility
