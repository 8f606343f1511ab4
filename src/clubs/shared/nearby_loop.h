// A looping sound that fades with the camera's distance. It stops only the sound that it started, so two things that
// share a clip never silence each other.
#pragma once

#include "media/audio/audio_handler.h"
#include "media/audio/sound_location_data.h"

namespace Location {

class DistanceSoundVolumeController;

class NearbyLoop {
 public:
  // Without a volume controller nothing is started.
  void Start(const SoundLocationData::Name& name, Ref<DistanceSoundVolumeController> volume);
  void Stop();

 private:
  AudioHandler _sound;
  Ref<DistanceSoundVolumeController> _volume;
};

}  // namespace Location
