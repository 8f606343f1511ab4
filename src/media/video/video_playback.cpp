/*
 * Runs the video scene from the shared request queue. Once the screen is covered, PrepareVideo
 * loads the entry at currentVideoIndex, OnPrepared uncovers and plays it, and OnEnded moves on to
 * the next entry or to the end card. SkipVideo is the way out for the button, the back key and
 * errors alike: it empties the queue, completes what was not finished and changes scene. The sleep
 * timeout and music mute taken over in OnCreated are given back in OnDestroyed.
 */
#include "media/video/video_playback.h"

#include "engine/animation/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/agents/key_listener.h"
#include "framework/agents/service_container.h"
#include "framework/scenes/scene_loader_base.h"
#include "media/audio/audio_controller.h"
#include "media/video/video_handler.h"

namespace QEL {
namespace {

constexpr int kViewOrder = -50;
constexpr float kFadeSeconds = 0.5f;
// The music is silenced while a video plays; the last card, which waits for her, has a tune of its own.
constexpr char kEndCardTune[] = "Waiting Tune";
constexpr float kEndCardVolume = 0.6f;
constexpr Vec2 kSkipInCorner(-55, -55), kSkipInMiddle(100, 0);

// A reference to the shared queue, not a copy: emptying it here empties what VideoHandler::Play
// appends to.
auto& queue = VideoHandler::videoQueue;

AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }

// Starts from the size the button has now, so a resize that interrupts another carries on without
// a jump.
Tween Resize(Ref<UiRect> rect, float size) {
  return Tween::Value<Vec2>(rect, rect->OwnSize(), Vec2(size), kFadeSeconds, [rect](Vec2 now) { rect->SetSize(now); });
}

// The source is taken by value so that it lives in the coroutine's own frame, whatever becomes of
// the caller's string.
Routine PlaySplash(std::string source) {
  const Ref<Node> splash = ServiceContainer::Instantiate(FindTemplate("media/SplashMovie"));
  const Ref<FilmScreen> screen = splash->FindBelow<FilmScreen>();
  // The listeners go on before Prepare, so that even an immediate failure is heard. Failure and
  // normal end both destroy the node, which is what ends the waiting loop below.
  screen->prepared.Add(screen, &FilmScreen::Play);
  screen->failed.Add(screen, [](const std::string& reason) { Log::Error("SplashMovie: {}", reason); });
  screen->failed.Add(splash, &Node::Destroy);
  screen->ended.Add(splash, &Node::Destroy);
  screen->Prepare(std::move(source));
  while (splash) co_await NextFrame();
}

}  // namespace

REGISTER(VideoPlayback);

void VideoPlayback::OnCreated() {
  // Leaves before anything is borrowed, so lastSleepTimeout stays unset and OnDestroyed restores
  // nothing.
  if (queue.empty()) {
    TransitionHandler::Stop();
    Log::Error("Info of Video are not found. This Scene must be loaded by VideoPlayback logic.");
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
    return;
  }
  lastSleepTimeout = Platform::SleepTimeout();
  // Must be read before the Mute below. Despite the name it is true when the music was muted, and
  // so it goes straight back into Mute later.
  musicEnabledBefore = Music().IsMuted();
  Platform::SetSleepTimeout(Platform::kNeverSleep);
  Music().Mute(true, /*save_prefs=*/false);
  OrderedViewsManager::AddView(this, kViewOrder);
  KeyListener::TakeBackKey({this, &VideoPlayback::SkipVideo});  // as the skip button does

  player->started.Add(this, &VideoPlayback::OnStarted);
  player->ended.Add(this, &VideoPlayback::OnEnded);
  player->failed.Add(this, &VideoPlayback::OnError);
  if (const Ref<TransitionHandler> transition = SceneLoaderBase::GetTransitionHandler()) {
    transition->FadeOutDuration(0);
    ServiceFade::AddReceiver(this);
  } else {
    OnScreenBecameFullyVisible();
  }
}

void VideoPlayback::OnDestroyed() {
  _endCardTune.Stop();
  if (!lastSleepTimeout) return;
  OrderedViewsManager::RemoveView(this);
  Music().Mute(*musicEnabledBefore, /*save_prefs=*/false);
  Platform::SetSleepTimeout(*lastSleepTimeout);
}

// The cover stays until the first video is ready.
void VideoPlayback::OnScreenBecameFullyVisible() {
  ServiceFade::RemoveReceiver(this);
  ServiceFade::FadeScreen(1, 0);
  ServiceFade::ShowLoadingUI();
  PrepareVideo();
}

void VideoPlayback::PrepareVideo() {
  // A skip during the fade has emptied the queue, and the fade's callback still arrives here.
  if (currentVideoIndex >= queue.size()) return;  // skipped meanwhile
  const VideoHandler& video = *queue[currentVideoIndex];
  const AudioStreamContainer& voice = AudioController::GetGroup(StreamGroup::VOICE);
  audioInfo = {};
  if (video.audioMode == AudioMode::AudioName) audioInfo = AudioController::Play(video.audioName);
  if (video.audioMode == AudioMode::AudioClip) audioInfo = AudioController::Play(video.audioClip);
  if (audioInfo) audioInfo.LikeVoice().Volume(video.volume);
  // The film's own track is silent when a separate sound accompanies it, or when the voice group
  // is muted.
  player->sound.mute = audioInfo || voice.IsMuted();
  // The two factors multiply: a voice level of 0.5 and a request volume of 0.8 play at 0.4.
  player->sound.volume = voice.VolumeMultiplierForStreams() * video.volume;
  player->fit = video.aspectRatio;
  player->prepared.AddOnce(this, &VideoPlayback::OnPrepared);
  player->Prepare(video.Source());
}

void VideoPlayback::PrepareAfterFade() {
  ServiceFade::FadeScreen(1, kFadeSeconds, {this, &VideoPlayback::PrepareVideo}, kBlack);
}

void VideoPlayback::OnPrepared() {
  player->prepared.Remove(this, &VideoPlayback::OnPrepared);
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, kFadeSeconds, {}, kBlack);
  player->Play();
}

// The separate sound was chosen in PrepareVideo but waits for the film's real start, so that the
// two run together.
void VideoPlayback::OnStarted() {
  if (audioInfo) audioInfo.Playing();
}

void VideoPlayback::OnEnded() {
  // The index moves on before the listeners run, so a skip from inside one does not complete this
  // video twice. The queue's size is read after them, so a video that a listener adds is played
  // next.
  VideoHandler(*queue[currentVideoIndex++]).CallComplete();  // a copy, as a listener may change the queue
  currentVideoIndex < queue.size() ? PrepareAfterFade() : ShowEndScreen(true);
}

void VideoPlayback::OnError(const std::string& message) {
  TransitionHandler::Stop();
  player->prepared.Remove(this, &VideoPlayback::OnPrepared);
  ServiceFade::RemoveReceiver(this);
  Log::Error("Video playback skipped with error: {}", message);
  SkipVideo();
}

void VideoPlayback::SkipVideo() {
  if (queue.empty()) return;
  StopVideo();
  // Taking the queue first makes a second skip return at once, and keeps the requests alive while
  // their listeners run. Skipping during the second of three videos completes the second and the
  // third; on the end card nothing is left to complete.
  const auto skipped = std::exchange(queue, {});
  for (size_t i = currentVideoIndex; i < skipped.size(); ++i) skipped[i]->CallComplete();
  // The last request decides where to go, whatever the earlier ones named.
  SceneLoaderBase::SwitchToScene(skipped.back()->nextScene);
}

void VideoPlayback::RestartVideo() {
  if (queue.empty()) return;
  StopVideo();
  ShowEndScreen(false);
  // Playing from the start again also raises each video's completion again as it ends.
  currentVideoIndex = 0;
  PrepareAfterFade();
}

void VideoPlayback::StopVideo() {
  player->Stop();
  if (audioInfo) audioInfo.Handle().Stop();
}

void VideoPlayback::ShowEndScreen(bool shown) {
  _endCardTune.Stop();
  if (shown) _endCardTune = AudioController::PlaySound(kEndCardTune, StreamGroup::FX, kEndCardVolume, /*loop=*/true);
  // Ends a change still under way, which would otherwise pull the same buttons the other way.
  Tween::KillAll(this);
  Sequence(this)
      .Append(Tween::Fade(fadeImage, shown ? fadeAplha : 0, kFadeSeconds))
      .Join(shown ? Tween::MoveLocal(skipBtnRect->GetNode(), kSkipInMiddle, kFadeSeconds)
                  : skipBtnRect->SlideTo(kSkipInCorner, kFadeSeconds))
      .Join(Resize(skipBtnRect, shown ? middleSize : normalSize))
      .Join(Resize(restartBtnRect, shown ? middleSize : 0));
}

void SplashMovie::Play() {
  const std::string& path = QELSettings::settings().splash_video_path;
  // No path in the settings means no splash, and nothing is added to the loading.
  if (path.empty()) return;
  std::make_shared<LoadableObject::LoadableEnumerator>(PlaySplash((PathInfo::LocalRoot() / path).string()),
                                                       "Splash movie")
      ->LoadForNextScene();
}

}  // namespace QEL
