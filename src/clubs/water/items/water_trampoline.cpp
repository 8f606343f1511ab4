/*
 * Runs the trampoline's animation and its creak together, from the moment a taker's Action starts
 * them until its BreakAction stops them.
 */
#include "clubs/water/items/water_trampoline.h"

#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::WaterClub {

REGISTER(WaterTrampolineController);
REGISTER(TrampolineWaterTaker);

void WaterTrampolineController::StartAnimation() {
  _animator->Trigger("Start");
  _creak.Start(SoundLocationData::GetTakerSound(TakerType::TRAMPOLINE_WATER, 0), distanceSoundVolumeController);
}

void WaterTrampolineController::StopAnimation() {
  _animator->Trigger("Stop");
  _creak.Stop();
}

// The base lets go of the doll first, and then the movement and sound end.
void TrampolineWaterTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  Get<WaterTrampolineController>()->StopAnimation();
}

}  // namespace Location::WaterClub
