/*
 * Lights and darkens the projector from its switch, and moves its picture list on by one for each
 * disc that lands in the slot. The two paths meet only in ProjectorController, and neither looks
 * at the other's state, so a disc changes the picture even while the beam is off. The disc is let
 * go in the same call that places it.
 */
#include "clubs/dance/screens/projector.h"

#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(ProjectorController);
REGISTER(ProjectorActivity);
REGISTER(ProjectorTaker);
REGISTER(ProjectorDiscActivity);

namespace {

constexpr int kSwitchSound = 6;

}  // namespace

void ProjectorController::SetOn() {
  imageOnTV->ActivateIf(true);
  shine->SetEnabled(true);
}

void ProjectorController::SetOff() {
  shine->SetEnabled(false);
  imageOnTV->ActivateIf(false);
}

void ProjectorController::ChangeImage() {
  if (listPictures.empty()) return;
  // Checked before use, so a shorter list swapped in meanwhile is caught: with the index at 3 and
  // two pictures, it falls to 0, the first picture shows and the index is left at 1.
  if (pictureIndex >= std::ssize(listPictures)) pictureIndex = 0;
  imageChanged->picture = listPictures[pictureIndex++];
}

void ProjectorController::SetEventSprite(std::vector<Asset<Picture>> sprites) { listPictures = std::move(sprites); }

void ProjectorActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  projectorController->SetOn();
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_ON, kSwitchSound);
  _whirr.Start(SoundLocationData::GetTakerSound(TakerType::PROJECTOR, 0), distanceSoundVolumeController);
}

void ProjectorActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  projectorController->SetOff();
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_OFF, kSwitchSound);
  _whirr.Stop();
}

void ProjectorTaker::Action(Ref<Activity> target) {
  if (target->activityType != ActivityType::PROJECTOR_DISC) return;
  // The slot must not stay marked as taken, or the next disc would find it full.
  isOccuped = false;
  projectorController->ChangeImage();
}

void ProjectorDiscActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PROJECTOR) return;
  // Ends the placing that the base class has just begun; on takers of other kinds the disc stays
  // placed.
  BreakAction(taker);
  isStandedOnTaker = false;
  LocationSounds::PlayActivitySound(activityType);
}

}  // namespace Location::DanceClub
