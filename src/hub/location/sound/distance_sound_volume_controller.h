// Fades the loops of one thing in a club with its distance from the camera, which includes the camera's depth.
#pragma once

#include "engine/prelude.h"
#include "media/audio/audio_handler.h"

namespace Location {

class DistanceSoundVolumeController : public Component {
 public:
  AUTHORED(DistanceSoundVolumeController, Component, minDist, maxDist, maxSound);

  // Sounds are told apart by their clip: a second of the same one is not taken on. Each accepts none.
  void AddSound(const AudioHandler& sound);
  void RemoveSound(const AudioHandler& sound);
  bool IsSoundPresent(const AudioHandler& sound) const;
  // Removes, stops and forgets this very loop, however many others play the same clip.
  void StopLoop(AudioHandler& sound);
  float VolumeAt(float distance) const { return Lerp(maxSound, 0, Unlerp(minDist, maxDist, distance)); }

  float minDist = 3, maxDist = 30, maxSound = 1;
  bool checkCameraDistance = false;

 private:
  void OnFrame() override;

  std::vector<AudioHandler> _playingSounds;
};

}  // namespace Location
