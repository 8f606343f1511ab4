/*
 * Plays a random clip, either freely or held back by a minimum interval and a count of sounds
 * still playing.
 */
#include "minigames/art/shared/sounds.h"

namespace ConeGame {

REGISTER(RandomSound);
REGISTER(FastRepeatingSound);

PlayingSound RandomSound::PlaySound() {
  if (_clipsNames.empty()) return {};
  return PlayNamed(Random::Pick(_clipsNames));
}

PlayingSound FastRepeatingSound::PlaySound() {
  if (_last > 0 || _counter >= _maxSounds || _clipsNames.empty()) return {};
  _last = _minInterval;
  PlayingSound sound =
      AudioController::PlaySound(std::string_view(Random::Pick(_clipsNames)), _group, _volumeOverride, false);
  // A sound that did not start is not counted, since its stop could not be relied on to lower the
  // counter again.
  if (!sound.IsPlaying()) return sound;
  Increase();
  // Stopping it counts as much as hearing it out.
  sound.OnStop({this, [this] { Decrease(); }});
  return sound;
}

void FastRepeatingSound::OnFrame() {
  if (_last > 0) _last -= Clock::Delta();
}

}  // namespace ConeGame
