/*
 * Turns a doll's arrival and departure into `SetInUse`, through which each kind of trainer
 * switches its own apparatus, its hum or both.
 */
#include "clubs/sport/devices/trainers.h"

#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::SportClub {

REGISTER(BikeController);
REGISTER(StepController);
REGISTER(HangingHoopController);
REGISTER(ScateWoodController);
REGISTER(TrainerTaker);
REGISTER(BikeTaker);
REGISTER(StepTaker);
REGISTER(HangingHoopTaker);
REGISTER(SportInventarTaker);
REGISTER(TreadmillTaker);
REGISTER(ScateWoodTaker);

void TrainerTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  SetInUse(false);
}

void TrainerTaker::Hum(bool on, const SoundLocationData::Name& sound, Ref<DistanceSoundVolumeController> volume) {
  // Stopping ignores the sound and the volume, so callers can pass the same arguments both ways.
  on ? _hum.Start(sound, volume) : _hum.Stop();
}

void BikeTaker::SetInUse(bool used) {
  controller->EnableBody(!used);
  Hum(used, SoundLocationData::GetTakerSound(takerType, 0), volumeController);
}

// The sound is looked up by the gyroscooter activity whatever this taker's type is, while the bike
// uses its own `takerType`.
void SportInventarTaker::SetInUse(bool used) {
  body->ActivateIf(!used);
  Hum(used, SoundLocationData::GetActivitySound(ActivityType::GYROSCOOTER, 0), volumeController);
}

void TreadmillTaker::SetInUse(bool used) {
  Hum(used, SoundLocationData::GetTakerSound(TakerType::TREADMILL, 0), distanceSoundVolumeController);
}

}  // namespace Location::SportClub
