// A request to play a video. Requests gather in a queue, which the video scene plays from its start:
//
//   VideoHandler("MainMenu").VideoURLAndCache(url).Volume(0.8f).Play();
//
// A missing argument throws std::invalid_argument.
#pragma once

#include "engine/audio/sound.h"
#include "engine/film/film_screen.h"
#include "framework/ui/click_handlers.h"

namespace QEL {

NAMED_ENUM(VideoMode, VideoClip, LocalPath, AssetBundle, URLAndCache);
NAMED_ENUM(AudioMode, FromVideo, AudioName, AudioClip);

struct VideoHandler {
  static constexpr std::string_view log_prefix = "VideoHandler: ";
  static inline std::vector<std::shared_ptr<VideoHandler>> videoQueue;
  static void ClearPlayQueue();

  VideoHandler() = default;
  explicit VideoHandler(std::string nextScene);

  VideoHandler& Video(Asset<Film> clip);
  VideoHandler& Video(std::string path) { return VideoStreamingAssets(std::move(path)); }
  VideoHandler& VideoStreamingAssets(std::string videoName);
  VideoHandler& Video(int bundle, std::string videoName);
  VideoHandler& VideoURLAndCache(std::string url);
  VideoHandler& AspectRatio(FilmFit mode);
  VideoHandler& Volume(float v);
  VideoHandler& Audio(Asset<Sound> clip) { return SetAudio(AudioMode::AudioClip, std::move(clip), audioName); }
  VideoHandler& Audio(std::string name) { return SetAudio(AudioMode::AudioName, nullptr, std::move(name)); }
  VideoHandler& AudioFromVideo() { return SetAudio(AudioMode::FromVideo, nullptr, ""); }
  VideoHandler& OnComplete(const Callback<>& action);

  // Queues a copy of it, and opens the video scene unless that is open or a scene change is running.
  void Play() const;
  void CallComplete() const { complete.Raise(); }
  VideoMode CurrentVideoMode() const { return videoMode; }
  AudioMode CurrentAudioMode() const { return audioMode; }
  // What the film screen is to open.
  std::string Source() const;

  VideoMode videoMode = VideoMode::LocalPath;
  Asset<Film> videoClip;
  std::string videoSource;  // a path, a name in a bundle, or an address
  int bundleIndex = 0;
  FilmFit aspectRatio = FilmFit::width;
  AudioMode audioMode = AudioMode::FromVideo;
  Asset<Sound> audioClip;
  std::string audioName;
  float volume = 1;
  std::string nextScene;
  Event<> complete;
  RECORD(videoMode, videoClip, videoSource, bundleIndex, aspectRatio, audioMode, audioClip, audioName, volume,
         nextScene);

 private:
  VideoHandler& SetAudio(AudioMode mode, Asset<Sound> clip, std::string name);
};

class PlayVideoButton : public PointerClickBase {
 public:
  AUTHORED(PlayVideoButton, PointerClickBase, videoInfo);

 protected:
  void Click(const FingerEvent&) override;

  VideoHandler videoInfo;
};

}  // namespace QEL
