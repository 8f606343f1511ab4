/*
 * Builds play requests through chained setters and hands them to the video scene through the
 * shared static videoQueue. A source setter stores the source together with its mode. Play copies
 * the finished request, starts the fetch its mode needs, queues the copy and opens the video scene
 * if nothing stands in the way. The fetch callbacks hold the very object that is queued, so
 * whatever they write is what Source reads afterwards.
 */
#include "media/video/video_handler.h"

#include "framework/scenes/scene_loader_base.h"
#include "media/bundles/bundles_manager.h"
#include "media/video/loadable_video.h"

namespace QEL {
namespace {

using Request = std::shared_ptr<VideoHandler>;

std::string Required(std::string value, const char* argument) {
  if (value.empty()) throw std::invalid_argument(argument);
  return value;
}

const std::string& VideoScene() { return QELSettings::settings().video_player_scene_name; }

void FetchFromWeb(const Request& request) {
  // A cached file turns the queued request from URLAndCache into LocalPath. After a failed
  // download the path is empty and the request stays as it was, so Source still returns the web
  // address.
  const auto SetLocalVideoPath = [request](const std::string& path) {
    if (!path.empty()) request->VideoStreamingAssets(path);
  };
  std::make_shared<LoadableVideo>(request->videoSource)
      ->OnVideoCached({Owner::RunLong(), SetLocalVideoPath})
      .LoadForNextScene();
}

bool FetchFromBundle(const Request& request) {
  if (!QELSettings::AllowedAssetBundles()) {
    Log::Error("VideoHandler: Play video skipped because Asset Bundle Storage disabled in QEL Settings.");
    return false;
  }
  // Runs after the request may already be in the queue, so a missing bundle or clip is only
  // logged: the request stays there, and Source gives an empty string for it.
  const auto take_clip = [request](const AssetBundles::Bundle& bundle) {
    if (!bundle) return Log::Error("LoadAssetAsync: AssetBundle with index {} not found.", request->bundleIndex);
    request->videoClip = bundle->Load<Film>(request->videoSource);
    if (!request->videoClip) Log::Error("VideoHandler: Video {} not found in AssetBundle.", request->videoSource);
  };
  return Attempt("Play video skipped.", [&] {
    AssetBundles::BundlesManager::LoadForNextScene(request->bundleIndex, {Owner::RunLong(), take_clip});
  });
}

}  // namespace

REGISTER(PlayVideoButton);

VideoHandler::VideoHandler(std::string nextScene) : nextScene(Required(std::move(nextScene), "nextScene")) {}

VideoHandler& VideoHandler::Video(Asset<Film> clip) {
  if (!clip) throw std::invalid_argument("clip");
  videoClip = std::move(clip);
  videoMode = VideoMode::VideoClip;
  return *this;
}

VideoHandler& VideoHandler::VideoStreamingAssets(std::string videoName) {
  videoSource = Required(std::move(videoName), "videoName");
  videoMode = VideoMode::LocalPath;
  return *this;
}

VideoHandler& VideoHandler::Video(int bundle, std::string videoName) {
  videoSource = Required(std::move(videoName), "videoName");
  if (!AssetBundles::BundlesManager::GetBundle(bundle))
    throw std::out_of_range(fmt::format("bundleIndex: Not found bundle with index {}", bundle));
  bundleIndex = bundle;
  videoMode = VideoMode::AssetBundle;
  return *this;
}

VideoHandler& VideoHandler::VideoURLAndCache(std::string url) {
  videoSource = Required(std::move(url), "url");
  videoMode = VideoMode::URLAndCache;
  return *this;
}

VideoHandler& VideoHandler::AspectRatio(FilmFit mode) {
  aspectRatio = mode;
  return *this;
}

VideoHandler& VideoHandler::Volume(float v) {
  volume = v;
  return *this;
}

VideoHandler& VideoHandler::SetAudio(AudioMode mode, Asset<Sound> clip, std::string name) {
  audioMode = mode;
  audioClip = std::move(clip);
  audioName = std::move(name);
  return *this;
}

VideoHandler& VideoHandler::OnComplete(const Callback<>& action) {
  complete.Add(action);
  return *this;
}

void VideoHandler::Play() const {
  // The copy cuts the request loose from this builder, which can be changed or played again
  // without touching what is queued.
  const Request request = std::make_shared<VideoHandler>(*this);
  if (videoMode == VideoMode::URLAndCache) FetchFromWeb(request);
  // A bundle request that cannot start its load is dropped before it reaches the queue, and no
  // scene is opened for it.
  if (videoMode == VideoMode::AssetBundle && !FetchFromBundle(request)) return;
  videoQueue.push_back(request);
  if (SceneLoaderBase::IsLoadingLevel()) {
    Log::Warning("VideoHandler: Play video delayed because Scene transition still in progress.");
  } else if (World::ActiveScene() == VideoScene()) {
    Log::Warning("VideoHandler: Play video delayed because current scene already played video.");
  } else {
    SceneLoaderBase::SwitchToScene(VideoScene());
  }
}

std::string VideoHandler::Source() const {
  if (videoMode == VideoMode::URLAndCache) return videoSource;
  if (videoMode != VideoMode::LocalPath) return videoClip ? videoClip->file.string() : "";
  // Joining with an absolute path yields that path alone, so an absolute path passes through
  // unchanged while "intro.mp4" is looked up under the local root.
  return ContainsText(videoSource, "file://") ? videoSource : (PathInfo::LocalRoot() / videoSource).string();
}

void VideoHandler::ClearPlayQueue() {
  // The playing scene keeps an index into this queue and reads the entry again when a video ends,
  // so the queue must not be emptied under it.
  if (World::ActiveScene() == VideoScene())
    return Log::Error("VideoHandler: You can't clear playable queue because video playing right now.");
  videoQueue.clear();
}

// Children tap twice, which would queue it twice.
void PlayVideoButton::Click(const FingerEvent&) {
  if (!SceneLoaderBase::IsLoadingLevel()) videoInfo.Play();
}

}  // namespace QEL
