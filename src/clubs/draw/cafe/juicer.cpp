/*
 * Joins the glass, the spout and the button through one shared controller: the spot under the
 * spout records whether a glass stands there, and the button reads that before it may pour. Each
 * pour ends in the button's BreakAction, reached from its timer or from the glass being taken
 * away. The glass keeps its own full mark, set as it lands under the spout and cleared when a doll
 * gets it.
 */
#include "clubs/draw/cafe/juicer.h"

#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(JuiserController);
REGISTER(JuiserActiivity);
REGISTER(JuiserTaker);
REGISTER(EmptyGlassController);
REGISTER(EmptyGlassManyActivity);

void JuiserController::EnableLine(bool enable) { line->ActivateIf(enable); }

// A loop of its own, so that stopping it never silences another pouring thing that shares its clip.
void JuiserActiivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  controller->EnableLine(true);
  _pouring.Start(SoundLocationData::GeActionSound(ActionsTypes::POURING, 0), distanceSoundVolumeController);
  // Drops the stop left from an earlier start. If Action runs again 1 s into a pour, the stop then
  // falls at 2.45 s and not at 1.45 s.
  playRoutine.Kill();
  playRoutine = Tween::After(this, kPourSeconds, [this] { BreakAction(nullptr); });
}

// With no glass under the spout, the button only clicks.
void JuiserActiivity::OnTouchUp() {
  // Tested before the base class handles the release, so that the click answers to the touch as it
  // was.
  if (IsTouched() && !IsCanUsed()) LocationSounds::PlaySound("SFX_machine_button_idle");
  StationaryActivity::OnTouchUp();
}

void JuiserActiivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  // A pour cut short must take its timer with it, or the old stop would end the next pour early.
  playRoutine.Kill();
  controller->EnableLine(false);
  _pouring.Stop();
}

void JuiserTaker::Action(Ref<Activity> target) {
  ActivityTaker::Action(target);
  if (target->activityType == ActivityType::EMPTY_GLASS) controller->SetHasGlass(true);
}

void JuiserTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (!target || target->activityType != ActivityType::EMPTY_GLASS) return;
  // The mark falls before the pour is stopped, so the button already refuses a new tap by the time
  // the stream ends.
  controller->SetHasGlass(false);
  activityComponent->BreakAction(nullptr);
}

void EmptyGlassManyActivity::OnCreated() {
  MovableActivity::OnCreated();
  ShowImages(GetNode(), false);
}

void EmptyGlassManyActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  if (taker->takerType == TakerType::PERSONAGE) {
    CenteredPosition();
    ShowImages(GetNode(), false);
    // Emptied as she begins to drink, so it no longer counts as full when it leaves her.
    controller->Full(false);
    _drinking.Start(SoundLocationData::GetActivitySound(activityType, 0), distanceSoundVolumeController);
  } else if (taker->takerType == TakerType::JUISER) {
    ShowImages(GetNode(), true);
    controller->Full(true);
  }
}

void EmptyGlassManyActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  if (taker && taker->takerType == TakerType::PERSONAGE) _drinking.Stop();
}

void EmptyGlassManyActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  // Checked after the base call, so that only the glass really being dragged appears.
  if (isThisObject) ShowImages(GetNode(), true);
}

// Hidden before it lands: a place shows it again, and at home the stack stands for it.
void EmptyGlassManyActivity::OnDragEnd() {
  if (isThisObject) ShowImages(GetNode(), false);
  MovableActivity::OnDragEnd();
}

void EmptyGlassManyActivity::PlayStartDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PLASTICK_ITEM_START_DRAG);
}

void EmptyGlassManyActivity::PlayEndDragSound() {
  LocationSounds::PlayActionSound(ActionsTypes::PLASTICK_GALSS_PUT_ON);
}

}  // namespace Location::DrawClub
