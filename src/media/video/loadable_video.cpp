/*
 * Downloads films into a cache folder and tells listeners where they lie. GetInstruction checks
 * the address, downloads if the file isn't there yet, and at the end calls the listeners with the
 * path, or with an empty string when there is no film. Download waits until loading is allowed,
 * then follows its request frame by frame. DownloadAndCacheVideos uses this to work through a
 * list, one film at a time.
 */
#include "media/video/loadable_video.h"

#include "engine/film/film_reader.h"
#include "engine/film/film_screen.h"
#include "engine/formats/files.h"
#include "engine/formats/url.h"
#include "engine/platform/web_request.h"
#include "framework/settings/qel_settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/network/wait_allow_internet.h"

namespace QEL {
namespace {

void Report(std::string_view news) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadableVideo::analyticsTable, news);
}

// Why a download gave no video; empty when it did. A network's log-in page, say, must not stay in the cache.
std::string FailureOf(const WebRequest& request, const std::filesystem::path& file) {
  if (!request.Succeeded()) return request.Error();
  try {
    // Opening the film is the whole test: a file that isn't one throws here.
    const FilmReader reader(file);
    return "";
  } catch (const std::runtime_error& failure) {
    std::filesystem::remove(file);
    return failure.what();
  }
}

// Before the first download of a run, none of which can be running then, it drops what a killed one left.
void PrepareCacheRoot() {
  static bool has_cleared = false;
  std::filesystem::create_directories(LoadableVideo::GetCacheRootPath());
  // The flag is set on the first call, so later calls leave the drafts of running downloads alone.
  if (!std::exchange(has_cleared, true)) WebRequest::ClearDrafts(LoadableVideo::GetCacheRootPath());
}

}  // namespace

REGISTER(DownloadAndCacheVideos);

LoadableVideo& LoadableVideo::OnVideoCached(const Callback<const std::string&>& listener) {
  videoCached.Add(listener);
  return *this;
}

std::filesystem::path LoadableVideo::GetCacheRootPath() { return Platform::DataFolder() / "VideoCache/"; }

std::filesystem::path LoadableVideo::GetCachePath() const {
  const std::string_view name = FileNameInUrl(identifier());
  // An empty path marks a name that must not be joined to the cache folder; GetInstruction treats
  // it like an invalid address.
  return IsSafeRelativePath(name) ? GetCacheRootPath() / name : std::filesystem::path();
}

Routine LoadableVideo::GetInstruction() {
  if (!IsValidURL() || GetCachePath().empty()) {
    Log::Error("LoadableVideo Invalid URL: {}", identifier());
  } else if (!IsCached() && Attempt("QEL Video", PrepareCacheRoot)) {
    co_await Download();
  }
  // The list is emptied before the calls, so a listener is told once per registration, and one
  // added meanwhile waits for the next load.
  std::exchange(videoCached, {}).Raise(IsValidURL() && IsCached() ? GetCachePath().string() : "");
}

Routine LoadableVideo::Download() {
  co_await NetworkReachabilityHandler::WaitAllowLoading();
  Report("Started");
  load_operation = std::make_unique<WebRequest>(
      identifier(), WebOptions{.file = GetCachePath(),
                               .size_limit = kLargestFilm,
                               .stall_seconds = float(QELSettings::settings().asset_bundle_request_timeout)});
  for (NetworkPanel network_panel; !load_operation->IsDone();) {
    if (isDone()) co_return load_operation.reset();  // given up, which aborts it
    if (content_length == 0) content_length = load_operation->AnnouncedBytes();
    _progress = load_operation->Progress();
    network_panel.Update();
    co_await NextFrame();
  }
  // Taken out of the member, which is empty from here on; the request lives until its status has
  // been read below.
  const std::unique_ptr<WebRequest> request = std::move(load_operation);
  const std::string reason = FailureOf(*request, GetCachePath());
  if (reason.empty()) co_return Report("Done");
  const std::string failure = fmt::format("VideoClip {}|Code:{}", reason, request->Status());
  Log::Error("{}", failure);
  Report(failure);
}

void DownloadAndCacheVideos::PrepareAll() {
  index = 0;
  LoadVideo();
}

void DownloadAndCacheVideos::LoadVideo() {
  while (index < urlVideo.size()) {
    const std::string& name = urlVideo[index++];
    const auto video = std::make_shared<LoadableVideo>(root + name);
    if (name.empty() || video->IsCached()) continue;
    // The index has already moved on, so the callback continues with the next name, even after a
    // failure, which calls listeners as well. If the second of three is cached, the callback of
    // the first goes straight to the third.
    video->OnVideoCached({this, &DownloadAndCacheVideos::LoadVideo}).LoadAsync();
    return;
  }
}

}  // namespace QEL
