/*
 * Gives the door its sound and movement: the activity plays a sound on each change and passes it
 * to the controller, whose isOpened flag decides whether a clip is triggered.
 */
#include "clubs/dance/lights/doors.h"

#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(AnimatedDoorController);
REGISTER(AnimatedDoorActivity);

namespace {

constexpr int kDoorSound = 5;
constexpr float kDoorVolume = 0.5f;

}  // namespace

void AnimatedDoorController::Open() {
  // The exchange sets the flag and hands back its old value, so a second Open in a row triggers
  // nothing.
  if (std::exchange(isOpened, true)) return;
  anim->Trigger("Open");
}

void AnimatedDoorController::Close() {
  if (!std::exchange(isOpened, false)) return;
  anim->Trigger("Close");
}

void AnimatedDoorActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  LocationSounds::PlayActionSound(ActionsTypes::DOOR_OPEN, kDoorSound, false, false, kDoorVolume);
  doorController->Open();
}

void AnimatedDoorActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  LocationSounds::PlayActionSound(ActionsTypes::DOOR_CLOSE, kDoorSound, false, false, kDoorVolume);
  doorController->Close();
}

}  // namespace Location::DanceClub
