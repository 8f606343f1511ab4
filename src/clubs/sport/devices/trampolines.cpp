/*
 * Starts and stops what goes with bouncing: a creak for both controllers and, for the big one, a
 * routine that kicks its pillows once a second.
 */
#include "clubs/sport/devices/trampolines.h"

#include "clubs/sport/devices/bodies.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::SportClub {

REGISTER(TrampolineSmallController);
REGISTER(TrampolineBigController);
REGISTER(TrampolineTaker);
REGISTER(TrampolineBlueTaker);

namespace {

constexpr int kCreakSound = 1;
constexpr float kSecondsBetweenBounces = 1;

}  // namespace

void TrampolineSmallController::SetBouncing(bool bouncing) {
  if (!bouncing) return _creak.Stop();
  _creak.Start(SoundLocationData::GeActionSound(ActionsTypes::FLOOR_JUMP, kCreakSound), distanceSoundVolumeController);
}

void TrampolineBigController::SetBouncing(bool bouncing) {
  TrampolineSmallController::SetBouncing(bouncing);
  bouncing ? StartPillows() : StopPillows();
}

void TrampolineBigController::StartPillows() {
  // A repeated start keeps the running routine. A second one beside it would kick every pillow
  // twice as often.
  if (!pillowsRoutine) pillowsRoutine = StartRoutine(BouncePillows());
}

// Has no end of its own and runs until `StopPillows`. The first kick comes at once, before any
// wait.
Routine TrampolineBigController::BouncePillows() {
  for (;;) {
    for (const auto& pillow : pillows) pillow->Up();
    co_await Seconds(kSecondsBetweenBounces);
  }
}

}  // namespace Location::SportClub
