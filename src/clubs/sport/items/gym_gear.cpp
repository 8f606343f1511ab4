/*
 * Hides a piece of gear and starts its sound while a doll has it, and undoes both when she lets it
 * go. Action and BreakAction are a pair: whatever the first starts, the second ends, and
 * isStandedOnTaker holds between them. Shelved gear has a second kind of taker, the shelf, for
 * which neither the hiding nor the sound applies.
 */
#include "clubs/sport/items/gym_gear.h"

#include "hub/location/personage/personage_effects.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(SportInventarActivity);
REGISTER(ShelvedGearActivity);
REGISTER(HoopActivity);
REGISTER(PopPomsActivities);
REGISTER(RollerShoesActivity);

namespace {

constexpr float kSecondsToRaiseWhistle = 0.5f;

}  // namespace

void SportInventarActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType != TakerType::PERSONAGE) return;
  MovableActivity::Action(taker);
  CenteredPosition();
  ShowAndEnable(false);
  isStandedOnTaker = true;
  // The whistle blows once, half a second after she gets it. The tween is kept so that BreakAction
  // can kill it: taken away after 0.3 seconds, the whistle makes no sound. Kinds that match
  // neither branch start no sound here.
  if (activityType == ActivityType::WHISTLE) {
    delaySoundRoutine =
        Tween::After(this, kSecondsToRaiseWhistle, [] { LocationSounds::PlayActivitySound(ActivityType::WHISTLE); });
  } else if (activityType == ActivityType::JUMP_ROPE || activityType == ActivityType::CLUBS) {
    _loop.Start(SoundLocationData::GetActivitySound(activityType, 0), distanceSoundVolumeController);
  }
}

void SportInventarActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  ShowAndEnable(true);
  isStandedOnTaker = false;
  delaySoundRoutine.Kill();
  _loop.Stop();
}

void SportInventarActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject && shadowHider) shadowHider->Show(false);
}

void SportInventarActivity::OnDragEnd() {
  if (isThisObject && shadowHider) shadowHider->Show(true);
  MovableActivity::OnDragEnd();
}

void SportInventarActivity::PlayEndDragSound() {
  if (activityType != ActivityType::WEIGHT) return MovableActivity::PlayEndDragSound();
  LocationSounds::PlayActionSound(ActionsTypes::WEIGHT_PUT);
}

void ShelvedGearActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType == TakerType::ITEMS_ON_SHELF_HOLDER) {
    currentTaker = nullptr;  // the shelf moves it
  } else if (taker->takerType == TakerType::PERSONAGE) {
    MovableActivity::Action(taker);
    CenteredPosition();
    ShowAndEnable(false);
    _loop.Start(SoundLocationData::GetActivitySound(activityType, 0), distanceSoundVolumeController);
  } else {
    return;
  }
  isStandedOnTaker = true;
}

void ShelvedGearActivity::BreakAction(Ref<ActivityTaker> taker) {
  // A shelf's break skips the base class's step, just as Action never took it for a shelf; only
  // the two fields are reset.
  if (taker->takerType == TakerType::PERSONAGE) {
    MovableActivity::BreakAction(taker);
    ShowAndEnable(true);
    _loop.Stop();
  }
  currentTaker = nullptr;
  isStandedOnTaker = false;
}

}  // namespace Location::SportClub
