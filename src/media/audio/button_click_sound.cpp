/*
 * A tap and a direct static call take the same path: the click sound from the settings first, then
 * a 20 millisecond vibration.
 */
#include "media/audio/button_click_sound.h"

#include "framework/settings/qel_settings.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/vibration.h"

namespace QEL {
namespace {

constexpr int kBuzzMilliseconds = 20;

}  // namespace

REGISTER(ButtonClickSound);

void ButtonClickSound::Play() {
  AudioControllerBase::Play(QELSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace QEL
