/*
 * Starts music by clip or by name and keeps the latest handle, the one that StopMusic and the
 * component's destruction stop.
 */
#include "media/audio/background_sound.h"

#include "media/audio/audio_controller_base.h"

REGISTER(BackgroundSound);

void BackgroundSound::OnCreated() {
  if (OnAwake) PlayMusic();
}

void BackgroundSound::PlayMusic() { _currentSound = AudioControllerBase::PlayMusic(audioClip, _volume, true); }

void BackgroundSound::PlayMusic(std::string_view name) {
  _currentSound = AudioControllerBase::PlayMusic(name, _volume, true);
}
