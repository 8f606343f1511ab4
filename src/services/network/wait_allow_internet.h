// Holds a download back until there is a network that the player accepts, and tells her why. It has no time limit.
//
//   co_await WaitAllowInternet().Run();
#pragma once

#include "engine/platform/device.h"
#include "framework/framework.h"

namespace QEL {

class WarningPanel;

class WaitAllowInternet {
 public:
  using Test = std::function<bool()>;  // none means yes

  static inline bool isUseWiFiOnly = false;  // never stored
  static void WarningMessageCancel() { isUseWiFiOnly = false; }
  static std::string LangTextWaitNetworcConnection();

  explicit WaitAllowInternet(Test IsStillWaitReachable = {}, Test isDisplayDialog = {})
      : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}
  WaitAllowInternet(const WaitAllowInternet&) = delete;
  ~WaitAllowInternet() { HideMessage(); }

  Routine Run();
  // To be asked once in each frame.
  bool KeepsWaiting();
  void HideMessage();

 private:
  void ShowDialog(NetworkState state);

  Test IsStillWaitReachable, isDisplayDialog;
  bool dialogVisible = false;
  std::optional<NetworkState> currentReachability;
  Ref<WarningPanel> panel;
};

struct NetworkReachabilityHandler {
  static inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;
  static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
  static Routine WaitAllowLoading(WaitAllowInternet::Test IsStillWaitReachable = {},
                                  WaitAllowInternet::Test isDisplayDialog = {});
};

// The message about the network that a running download shows. It goes with its holder.
class NetworkPanel {
 public:
  NetworkPanel() = default;
  NetworkPanel(const NetworkPanel&) = delete;
  ~NetworkPanel() { ShowIf(false); }

  void ShowIf(bool shown);
  // Shown while a scene change waits and there is no network.
  void Update();

 private:
  Ref<WarningPanel> _panel;
};

}  // namespace QEL
