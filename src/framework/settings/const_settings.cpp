/*
 * Turns the version into a number, and builds store links and icon paths from an application's
 * alias. GetUTMLink builds on GetMarketURL, and both, like GetStorageIconPath, answer with an
 * empty value when there is nothing to point to.
 */
#include "framework/settings/const_settings.h"

#include <charconv>

#include "engine/formats/files.h"
#include "engine/formats/url.h"
#include "engine/platform/application.h"
#include "framework/core/catched_exception.h"

namespace QEL {

uint32_t ConstSettings::GetVersionNumber(std::string_view text) {
  std::string digits(text);
  // Leading zeros vanish in the parse: "0.9.1" becomes 091 and gives 91. Above 4294967295 the
  // parse fails and the 1 stays.
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  uint32_t number = 1;  // from_chars leaves it alone when it fails
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(Application::Version()); }

std::string ConstSettings::GetApplicationAlias(PlatformKind platform) {
  if (platform != PlatformKind::Ios) return Application::Identifier();
  return storeTrackId ? storeTrackId() : "";
}

std::string ConstSettings::GetMarketURL(std::string_view alias) {
  if (alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  if (Platform::Kind() == PlatformKind::Desktop) return "";
  return std::string(Platform::Kind() == PlatformKind::Ios ? appleStoreUrl : "market://details?id=")
      .append(PercentEncoded(alias));
}

std::string ConstSettings::GetUTMLink(std::string_view alias, std::string_view utm_source, std::string_view utm_medium,
                                      std::string_view utm_campaign) {
  std::string link = GetMarketURL(alias);
  if (Platform::Kind() != PlatformKind::Android || link.empty() || utm_source.empty()) return link;
  // The whole referrer is one parameter value, so its inner = and & are written %3D and %26; a
  // bare & would end it. Source s and medium m give referrer=utm_source%3Ds%26utm_medium%3Dm.
  link.append("&referrer=utm_source%3D").append(utm_source);
  if (!utm_medium.empty()) link.append("%26utm_medium%3D").append(utm_medium);
  if (!utm_campaign.empty()) link.append("%26utm_campaign%3D").append(utm_campaign);
  return link;
}

std::filesystem::path ConstSettings::GetStorageIconPath(std::string_view alias) {
  // Only the part before the first slash names the file: "a/b" gives a.png, and without a slash
  // the whole alias is used.
  const std::string file = std::string(alias.substr(0, alias.find('/'))) + ".png";
  if (alias.empty() || !IsSafeRelativePath(file)) return {};
  const std::filesystem::path folder = Platform::DataFolder() / "Icons";
  if (!Attempt("Create storage icon", [&] { std::filesystem::create_directories(folder); })) return {};
  return folder / file;
}

}  // namespace QEL
