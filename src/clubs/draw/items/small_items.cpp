/*
 * Switches each small item's state as a taker accepts it or lets it go. Hand items act on the base
 * class first, then set `isStandedOnTaker` and, for the tape measure and the phone, their
 * visibility; the break undoes the same steps. The tapped items pair a start with a stop in the
 * same way.
 */
#include "clubs/draw/items/small_items.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(MeterActivity);
REGISTER(PhoneController);
REGISTER(PhoneMovableActivity);
REGISTER(JoystickActivity);
REGISTER(PhoneActivity);
REGISTER(HologramTableActivity);
REGISTER(ShelvedActivity);
REGISTER(DollToyActivity);

namespace {

bool IsDoll(Ref<ActivityTaker> taker) { return taker && taker->takerType == TakerType::PERSONAGE; }

}  // namespace

// She shows the tape measure as her own prop, so the item itself hides.
void MeterActivity::Action(Ref<ActivityTaker> taker) {
  if (!IsDoll(taker)) return;
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  ShowAndEnable(false);
}

void MeterActivity::BreakAction(Ref<ActivityTaker> taker) {
  // A break with no taker changes nothing, not even in the base class.
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (!IsDoll(taker)) return;
  isStandedOnTaker = false;
  ShowAndEnable(true);
}

void PhoneController::Play() { anim->Trigger("Play"); }

void PhoneController::Stop() { anim->Trigger("Stop"); }

void PhoneMovableActivity::Action(Ref<ActivityTaker> taker) {
  // Unlike the tape measure, the phone passes any taker on to the base class, and only the prop
  // handling below is kept for a doll.
  MovableActivity::Action(taker);
  if (!IsDoll(taker)) return;
  CenteredPosition();
  isStandedOnTaker = true;
  ShowAndEnable(false);
}

void PhoneMovableActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (!IsDoll(taker)) return;
  // The phone may have been playing in her hand, so it is stopped as it comes back into view.
  controller->Stop();
  isStandedOnTaker = false;
  ShowAndEnable(true);
}

// The joystick is never hidden, so its break has no visibility to restore.
void JoystickActivity::Action(Ref<ActivityTaker> taker) {
  if (!IsDoll(taker)) return;
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  LocationSounds::PlayActivitySound(ActivityType::JOYSTICK);
}

void JoystickActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (IsDoll(taker)) isStandedOnTaker = false;
}

void JoystickActivity::PlayStartDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PRINTER_COLORED_FIGURE_START_DRAG);
}

void PhoneActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  phoneController->Play();
}

void PhoneActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  phoneController->Stop();
}

void HologramTableActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  // Clip 0 goes with switching on and clip 1 with switching off; both are one-time calls, not a
  // loop to be stopped.
  SoundOn();
  hologramObject->Activate();
  hologramParticleSystem->Play();
}

void HologramTableActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  SoundOff();
  hologramObject->Deactivate();
  hologramParticleSystem->Stop();
}

void HologramTableActivity::SoundOn() { LocationSounds::PlayActivitySound(ActivityType::HOLOGRAMM, 0); }

void HologramTableActivity::SoundOff() { LocationSounds::PlayActivitySound(ActivityType::HOLOGRAMM, 1); }

void ShelvedActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType == Shelf()) {
    // A shelf counts as standing but not as a taker: the base class is not called and
    // `currentTaker` stays empty. A doll goes through the base class and is centred as well.
    currentTaker = nullptr;
  } else if (IsDoll(taker)) {
    MovableActivity::Action(taker);
    CenteredPosition();
  } else {
    return;
  }
  isStandedOnTaker = true;
}

void ShelvedActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  if (taker->takerType == Shelf()) {
    currentTaker = nullptr;
  } else if (IsDoll(taker)) {
    MovableActivity::BreakAction(taker);
  } else {
    // Leaving early keeps `isStandedOnTaker` as it was for any other place, just as Action does.
    return;
  }
  isStandedOnTaker = false;
}

}  // namespace Location::DrawClub
