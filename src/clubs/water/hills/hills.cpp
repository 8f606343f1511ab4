/*
 * Keeps a looping waterfall sound for as long as a hill exists, and gives out a slide's path and
 * splash effects on request.
 */
#include "clubs/water/hills/hills.h"

#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {

REGISTER(HillsController);
REGISTER(HillController);
REGISTER(HillTaker);
REGISTER(BridgeJumpPlaceController);
REGISTER(BridgePointTaker);

void HillsController::OnFirstFrame() {
  constexpr float kVolume = 0.5f;
  // Without the controller nothing is started, and _waterfall keeps its default value.
  if (!distanceSoundVolumeController) return;
  distanceSoundVolumeController->maxSound = kVolume;
  _waterfall = LocationSounds::PlayActionSound(ActionsTypes::WATER_FALL, 0, /*loop=*/true, true, kVolume);
  distanceSoundVolumeController->AddSound(_waterfall);
}

void HillsController::OnDestroyed() { LocationSounds::StopSound(_waterfall); }

// An index beyond the list is ignored, so a slide may have fewer effects than the ride asks for.
void HillController::PlayParticle(size_t index) {
  if (index < particles.size()) particles[index]->Play();
}

// The points follow the order of the children, so reordering them changes the ride.
std::vector<Vec3> HillController::Path() const {
  std::vector<Vec3> path;
  for (const Ref<Node>& point : pathHolder->Children()) path.push_back(point->Position());
  return path;
}

}  // namespace Location::WaterClub
