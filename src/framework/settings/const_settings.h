// The application's version as a number, and the addresses of its page in the store.
#pragma once

#include "engine/platform/platform.h"
#include "framework/framework.h"

namespace QEL {

struct ConstSettings {
  static constexpr std::string_view version = "7.11.0";  // of the framework
  static constexpr std::string_view appleStoreUrl = "https://apps.apple.com/app/id";

  // All its digits in a row: "1.2.3" gives 123. Without digits, or with too many, 1.
  static uint32_t GetVersionNumber(std::string_view text);
  static uint32_t GetVersionNumber();

  // What the platform's store calls the application.
  static std::string GetApplicationAlias(PlatformKind platform = Platform::Kind());
  // Empty on the desktop, which has no store.
  static std::string GetMarketURL(std::string_view alias);
  static std::string GetUTMLink(std::string_view alias, std::string_view utm_source, std::string_view utm_medium = {},
                                std::string_view utm_campaign = {});
  static std::string GetApplicationMarketURL() { return GetUTMLink(GetApplicationAlias(), "OpenSelf", "qel_referral"); }

  // The file that caches another application's icon; empty when there can be none.
  static std::filesystem::path GetStorageIconPath(std::string_view alias);

  // Set by whoever holds the store page's information: this application's track id, or an empty text.
  static inline std::string (*storeTrackId)() = nullptr;
};

}  // namespace QEL
