/*
 * Starts sounds by group through AudioController; music and voice release their group before they
 * play.
 */
#include "toolkit/components/single_sound.h"

namespace ConeGame {

REGISTER(Sound);
REGISTER(SingleSound);

void Sound::OnDisabled() {
  if (_sound.IsPlaying()) _sound.Stop();
}

PlayingSound Sound::PlayNamed(std::string_view name) const {
  if (name.empty()) return {};
  switch (_group) {
    case StreamGroup::MUSIC:
      AudioController::Release(StreamGroup::MUSIC);
      return AudioController::PlayMusic(name, _volumeOverride, true);
    case StreamGroup::VOICE:
      AudioController::Release(StreamGroup::VOICE);
      // A voice plays at volume 1, whatever _volumeOverride holds.
      return AudioController::PlayVoice(name, 1, false);
    default:
      return AudioController::PlaySound(name, _group, _volumeOverride, false);
  }
}

void SingleSound::PlaySound(const Asset<engine::Sound>& audioClip) {
  if (_group == StreamGroup::VOICE || _group == StreamGroup::MUSIC) {
    // Play stores the handle in _sound, as the other branch does by hand, so OnDisabled can stop
    // either.
    Play();
  } else {
    _sound = AudioController::PlaySound(audioClip, _group, _volumeOverride, false);
  }
}

}  // namespace ConeGame
