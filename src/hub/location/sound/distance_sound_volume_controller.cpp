/*
 * Keeps a list of sounds, no two sharing a clip, and in each frame sets them all to one volume
 * worked out from the camera's distance. Adding a sound turns this work on, and removing the last
 * one turns it off.
 */
#include "hub/location/sound/distance_sound_volume_controller.h"

#include "engine/render/camera.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

bool ShareAClip(const AudioHandler& a, const AudioHandler& b) {
  return std::ranges::find_first_of(a.Clips(), b.Clips()) != a.Clips().end();
}

}  // namespace

REGISTER(DistanceSoundVolumeController);

bool DistanceSoundVolumeController::IsSoundPresent(const AudioHandler& sound) const {
  return std::ranges::any_of(_playingSounds, [&](const AudioHandler& each) { return ShareAClip(each, sound); });
}

void DistanceSoundVolumeController::AddSound(const AudioHandler& sound) {
  // A sound without clips would match nothing, so RemoveSound could never find it again.
  if (!sound || sound.Clips().empty()) return;
  if (!IsSoundPresent(sound)) _playingSounds.push_back(sound);
  checkCameraDistance = true;
}

void DistanceSoundVolumeController::RemoveSound(const AudioHandler& sound) {
  std::erase_if(_playingSounds, [&](const AudioHandler& each) { return ShareAClip(each, sound); });
  if (_playingSounds.empty()) checkCameraDistance = false;
}

void DistanceSoundVolumeController::StopLoop(AudioHandler& sound) {
  if (!sound) return;
  // Must come before the exchange, which empties the caller's handle and with it the clips that
  // the removal compares.
  RemoveSound(sound);
  LocationSounds::StopSound(std::exchange(sound, {}));
}

void DistanceSoundVolumeController::OnFrame() {
  if (!checkCameraDistance) return;
  const float volume = VolumeAt(glm::distance(GetNode()->Position(), Camera::Main()->GetNode()->Position()));
  for (const AudioHandler& sound : _playingSounds) sound.Volume(volume);
}

}  // namespace Location
