/*
 * Keeps one description of the game in memory and fills it from the first source that has one, the
 * cache file before the bundled text. UpdateCurrent runs at most one loader at a time, and later
 * callers join it. A successful answer replaces the copy in memory, stamps the time and rewrites
 * the cache. A failed one leaves all three as they were, so the old time stamp still counts.
 */
#include "services/store/application_info.h"

#include "engine/content/texts.h"
#include "engine/formats/files.h"
#include "engine/platform/application.h"
#include "framework/settings/const_settings.h"
#include "framework/utilities/utils.h"
#include "services/service_settings.h"
#include "services/store/application_info_loader.h"

namespace QEL::AppStore {
namespace {

constexpr int kDaysBetweenRefreshes = 2;

std::optional<ApplicationInfo> current;
Owned<ApplicationInfoLoader> loader;

std::filesystem::path CacheFile() {
  return Platform::CacheFolder() / fmt::format("{}.json", ApplicationInfo::fileName);
}

std::optional<ApplicationInfo> Parse(const std::optional<std::string>& json) {
  // A missing text and an empty one both give nothing, and the JSON reader sees neither.
  return json && !json->empty() ? std::optional(FromJson<ApplicationInfo>(*json)) : std::nullopt;
}

void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
  // The loader goes even after a failure; while it is set, UpdateCurrent joins it instead of
  // starting a new request.
  loader.reset();
  if (!info) return;
  current = info;
  Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
  Attempt("Save Curren Application info to cache", [] { WriteFile(CacheFile(), ToJson(*current)); });
}

std::string OwnTrackId() {
  const std::optional<ApplicationInfo>& info = ApplicationInfo::GetCurrent();
  // Info that names another bundle gives an empty id.
  return info && info->bundleId == Application::Identifier() ? info->trackId : "";
}

// The initialiser is here for its side effect: it hands the track id to the settings during static
// initialisation.
[[maybe_unused]] const bool kKnownToSettings = (ConstSettings::storeTrackId = OwnTrackId);

// Without a host there is no store to ask.
bool HasStore() {
  const ServiceSettings& settings = ServiceSettings::Get();
  return !(Platform::Kind() == PlatformKind::Ios ? settings.ios_lookup_host : settings.android_store_host).empty();
}

}  // namespace

const std::optional<ApplicationInfo>& ApplicationInfo::GetCurrent() {
  if (!current) Attempt("Read AppStore Info from Cache", [] { current = Parse(ReadFile(CacheFile())); });
  if (!current)
    Attempt("Read AppStore Info from Resources", [] { current = GetCurrentFromResources(Platform::Kind()); });
  // This refers to the shared `current`, so a later refresh changes what a kept reference shows.
  return current;
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(PlatformKind platform) {
  if (platform == PlatformKind::Desktop) return std::nullopt;
  return Parse(LoadText(fmt::format("{}{}", platform == PlatformKind::Ios ? "iOS" : "Android", fileName)));
}

Ref<ApplicationInfoLoader> ApplicationInfo::UpdateCurrent(const Result& result, bool force) {
  // A caller who joins a running refresh gets its answer, whatever `force` says.
  if (loader) {
    loader->onLoaded.Add(result);
  } else if (!HasStore() || (!force && !Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenRefreshes, true))) {
    result(GetCurrent());
  } else {
    const std::string& id = Application::Identifier();
    // The Android parser never sets the bundle id, so it is given here; without it OwnTrackId
    // would not recognise the cached info as this game's.
    loader = MakeOwned<ApplicationInfoLoader>(Platform::Kind(), ApplicationInfo{.bundleId = id});
    loader->onLoaded.Add(result);
    loader->onLoaded.Add(Owner::RunLong(), OnCurrentInfoUpdated);
    loader->LoadAppInfo(Platform::Kind() == PlatformKind::Ios
                            ? ApplicationInfoLoader::GetiOSAppInfoURL(id, Language::English)
                            : ApplicationInfoLoader::GetAndroidAppInfoURL(id, Language::English));
  }
  return loader.get();
}

}  // namespace QEL::AppStore
