// Readers of the stores' public pages, whose hosts are in the service settings. They answer in a later frame, with
// nothing after any failure, and only while they are kept.
#pragma once

#include "model/language.h"
#include "services/store/application_info.h"

namespace QEL::AppStore {

class ApplicationInfoLoader : public Object {
 public:
  ApplicationInfoLoader(PlatformKind platform, ApplicationInfo info) : platform(platform), info(std::move(info)) {}

  static std::string_view GetLanguageISO2(Language lang, PlatformKind platform);
  static std::string GetAndroidAppInfoURL(std::string_view appId, Language lang);
  static std::string GetiOSAppInfoURL(std::string_view appId, Language lang);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view id, Language lang);

  void LoadAppInfo(std::string url) { RoutineScheduler::Start(this, Load(std::move(url))); }
  // What the page does not tell keeps its value.
  std::optional<ApplicationInfo> ParseAndroidPage(std::string_view data);
  static std::optional<ApplicationInfo> ParseiOSPage(std::string_view data);

  Event<const std::optional<ApplicationInfo>&> onLoaded;

 private:
  Routine Load(std::string url);

  PlatformKind platform;
  ApplicationInfo info;
};

// Finds the first application of a developer's account.
class AccountInfo : public Object {
 public:
  AccountInfo(PlatformKind platform, Callback<std::optional<std::string>> result)
      : platform(platform), result(std::move(result)) {}

  void LoadMostImportantApp(std::string_view accountID);

 private:
  Routine Load(std::string url);

  PlatformKind platform;
  Callback<std::optional<std::string>> result;
};

}  // namespace QEL::AppStore
