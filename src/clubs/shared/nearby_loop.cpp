/*
 * Plays one loop at a time: Start ends the loop it holds, even when no volume controller comes
 * with the new name, and a second Stop does nothing.
 */
#include "clubs/shared/nearby_loop.h"

#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {

void NearbyLoop::Start(const SoundLocationData::Name& name, Ref<DistanceSoundVolumeController> volume) {
  Stop();
  if (!volume) return;
  _volume = volume;
  _sound = LocationSounds::PlaySound(name, true);
  _volume->AddSound(_sound);
}

void NearbyLoop::Stop() {
  if (!_sound) return;
  if (_volume) _volume->RemoveSound(_sound);
  LocationSounds::StopSound(std::exchange(_sound, {}));
}

}  // namespace Location
