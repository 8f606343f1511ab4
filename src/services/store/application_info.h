// The game as its store describes it: from memory, a cache or the game's content, and refreshed from the store's pages.
#pragma once

#include "engine/platform/platform.h"
#include "framework/framework.h"

namespace QEL::AppStore {

class ApplicationInfoLoader;

struct ApplicationInfo {
  static constexpr std::string_view fileName = "AppStoreInfo", androidAccountIdPrefix = "store/apps/dev",
                                    updateTimeStampPref = "AppStoreInfoUpdateTime";
  using Result = Callback<const std::optional<ApplicationInfo>&>;

  static const std::optional<ApplicationInfo>& GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(PlatformKind platform);
  // Asks the store at most every two days, unless forced. Gives the running refresh; none when it answered at once.
  static Ref<ApplicationInfoLoader> UpdateCurrent(const Result& result, bool force = false);

  const std::string& name() const { return trackName; }
  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& accountId() const { return artistId; }
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName, description, trackId, artistId, version, bundleId;
  bool updateDisabled = false;
  RECORD(artworkUrl100, ipadScreenshotUrls, trackName, description, trackId, artistId, version, bundleId,
         updateDisabled);
};

}  // namespace QEL::AppStore
