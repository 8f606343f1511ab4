#include "gameflow/rounds/countdown.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/ui/canvas.h"
#include "gameflow/service_calls.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "toolkit/shortcuts/coroutine_extensions.h"

REGISTER(Countdown);
REGISTER(AnimationEvents);

constexpr float kVoiceDelay = 0.5f;

void Countdown::Activate() {
  _wasCompleted = false;
  _isBannerWasActive = ServiceCalls::IsBannerVisible();
  ServiceCalls::ShowBannerBottomCenter();
  _canvas->SetEnabled(true);
  _animator->Trigger("Countdown");
  Game::Scripts::Extensions::CoroutineExtensions::DelayedCall(this, kVoiceDelay,
                                                              [] { VoicePlayer::PlayVoiceAsSolo("zumclub_8"); });
}

void Countdown::Complete() {
  _wasCompleted = true;
  if (_isBannerWasActive) {
    ServiceCalls::RestoreBanner();
  } else {
    ServiceCalls::HideBanner();
  }
  _canvas->SetEnabled(false);
  OnComplete();
}

void Countdown::OnDestroyed() {
  if (!_wasCompleted) ServiceCalls::RestoreBanner();
}

void AnimationEvents::PlayChangeDigitSound() { AudioController::PlaySound("sfx_countdown"); }

void AnimationEvents::PlayReadySound() { AudioController::PlaySound("sfx_whistle"); }
