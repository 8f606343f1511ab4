// The video scene: it plays the queued videos one after another, and then offers to go on or to see them again.
// Meanwhile the music is muted and the screen stays awake.
#pragma once

#include "framework/scenes/service_fade.h"
#include "framework/views/ordered_views_manager.h"
#include "media/audio/audio_handler.h"

namespace engine {
class FilmScreen;
class UiRect;
}  // namespace engine

namespace QEL {

class VideoPlayback : public Component, public IOrderedView, public IFadeCallbackReceiver {
 public:
  AUTHORED(VideoPlayback, Component, player, skipBtnRect, restartBtnRect, fadeImage, fadeAplha);
  BINDABLE(SkipVideo, RestartVideo);
  static constexpr float middleSize = 150, normalSize = 100;

  void SkipVideo();
  void RestartVideo();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnVisibilityChanged(bool) override {}
  void OnScreenBeganToGetDark() override {}
  void OnScreenBecameFullyVisible() override;

  void PrepareVideo();
  void PrepareAfterFade();
  void OnPrepared();
  void OnStarted();
  void OnEnded();
  void OnError(const std::string& message);
  void StopVideo();
  void ShowEndScreen(bool shown);

  Ref<FilmScreen> player;
  Ref<UiRect> skipBtnRect, restartBtnRect;
  Ref<Image> fadeImage;
  float fadeAplha = 0.5f;

  AudioHandler audioInfo;     // the present video's sound, unless that is its own
  PlayingSound _endCardTune;  // softly under the last card, while she chooses
  size_t currentVideoIndex = 0;
  // Kept only while they are borrowed, so that a scene opened by mistake gives back nothing.
  std::optional<int> lastSleepTimeout;
  std::optional<bool> musicEnabledBefore;  // the music group's mute flag on entry
};

// The start hook that plays the project's splash video, if it has one, before the first real scene.
struct SplashMovie {
  static void Play();
};

}  // namespace QEL
