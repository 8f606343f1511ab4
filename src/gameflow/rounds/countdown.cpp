/*
 * Runs a countdown with a small banner at the bottom of the screen and settles the banner
 * afterwards. Activate triggers the clip; the clip's calls arrive at AnimationEvents, which plays
 * the sounds and passes the end on to Complete, where the canvas is hidden and OnComplete raised.
 */
#include "gameflow/rounds/countdown.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/ui/canvas.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "services/ads/ads_manager.h"
#include "toolkit/shortcuts/coroutine_extensions.h"

REGISTER(Countdown);
REGISTER(AnimationEvents);

constexpr float kVoiceDelay = 0.5f;

void Countdown::Activate() {
  _wasCompleted = false;
  // Read before the countdown shows its own banner, since Complete needs to know whether one was
  // up earlier: if so it is refreshed for the scene, otherwise hidden.
  _isBannerWasActive = AdsManager::GetBannerVisible();
  AdsManager::ShowSmallBanner(BannerPosition::BottomCenter);
  _canvas->SetEnabled(true);
  _animator->Trigger(std::string(_activationTrigger));
  Game::Scripts::Extensions::CoroutineExtensions::DelayedCall(this, kVoiceDelay,
                                                              [] { VoicePlayer::PlayVoiceAsSolo("zumclub_8"); });
}

void Countdown::Complete() {
  _wasCompleted = true;
  if (_isBannerWasActive) {
    AdsManager::RefreshSmallBannerForCurrentScene();
  } else {
    AdsManager::HideSmallBanner();
  }
  _canvas->SetEnabled(false);
  OnComplete();
}

void Countdown::OnDestroyed() {
  // Covers a countdown destroyed before its end, when Complete has not settled the banner. The
  // flag starts as false, so one that was never activated comes through here too.
  if (!_wasCompleted) AdsManager::RefreshSmallBannerForCurrentScene();
}

void AnimationEvents::PlayChangeDigitSound() { AudioController::PlaySound("sfx_countdown"); }

void AnimationEvents::PlayReadySound() { AudioController::PlaySound("sfx_whistle"); }
