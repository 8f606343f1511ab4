#include "media/audio/button_click_sound.h"

#include "media/audio/audio_controller_base.h"
#include "media/audio/audio_support.h"
#include "media/audio/vibration.h"

namespace QEL {
namespace {

constexpr int kBuzzMilliseconds = 20;

}  // namespace

REGISTER(ButtonClickSound);

void ButtonClickSound::Play() {
  AudioControllerBase::Play(audio_support::ClickSoundName()).IgnorePause(true).Start();
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace QEL
