// Downloads a video once, into a cache in the data folder. Its file appears there only when it is whole.
#pragma once

#include "engine/platform/web_request.h"
#include "framework/scenes/loadable.h"

namespace QEL {

class LoadableVideo : public LoadableObject {
 public:
  static constexpr std::string_view analyticsTable = "video_clip";

  explicit LoadableVideo(std::string url) : LoadableObject(std::move(url)) {}

  // Told once: the cached file, or an empty path after any failure.
  LoadableVideo& OnVideoCached(const Callback<const std::string&>& listener);
  float progress() const override { return isDone() ? 1 : _progress; }

  static std::filesystem::path GetCacheRootPath();
  std::filesystem::path GetCachePath() const;  // empty when the address names no file
  bool IsCached() const { return std::filesystem::is_regular_file(GetCachePath()); }

 private:
  Routine GetInstruction() override;
  Routine Download();

  Event<const std::string&> videoCached;
  std::unique_ptr<WebRequest> load_operation;  // while it runs
  float _progress = 0;
};

// Fills the cache ahead of time, one video after another. It lives on through scene changes.
class DownloadAndCacheVideos : public Component {
 public:
  AUTHORED(DownloadAndCacheVideos, Component, root, urlVideo);
  BINDABLE(PrepareAll, StopPrepare);

  void PrepareAll();
  void StopPrepare() { index = urlVideo.size(); }

 private:
  void OnCreated() override { GetNode()->Persist(); }
  void OnFirstFrame() override { PrepareAll(); }
  void LoadVideo();

  std::string root;
  std::vector<std::string> urlVideo;
  size_t index = 0;
};

}  // namespace QEL
