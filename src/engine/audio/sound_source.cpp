/*
 * Starts the playback when its node is enabled, if so authored.
 */
#include "engine/audio/sound_source.h"

namespace engine {

REGISTER(SoundSource);

void SoundSource::OnEnabled() {
  if (play_when_enabled) Play();
}

}  // namespace engine
