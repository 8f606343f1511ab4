/*
 * Runs the reactions of toys, drinks and food when a place takes them and when it lets them go.
 * Action branches on the place's takerType, and BreakAction undoes what the doll branch changed
 * while the base class glides the item home. RefreshmentActivity holds the shared path: its doll
 * branch calls OnServed and starts the sound, its BreakAction calls OnFinished and stops it, and
 * the subclasses fill in those hooks. isStandedOnTaker must be kept in step, since the next drag
 * reads it.
 */
#include "hub/items/everyday_items.h"

#include "hub/items/activity_taker.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(BackgroundItemActivity);
REGISTER(RefreshmentActivity);
REGISTER(DrinkActivity);
REGISTER(FoodActivity);
REGISTER(FoodManyActivity);

void BackgroundItemActivity::Action(Ref<ActivityTaker> taker) {
  isStandedOnTaker = true;
  if (taker->takerType == TakerType::FREE_TABLE) return StayWhereDropped(taker);
  MovableActivity::Action(taker);
  ShowAndEnable(taker->takerType != TakerType::TRASH);
  if (taker->takerType != TakerType::PERSONAGE) return;
  CenteredPosition();
  ChangeLayer(SortingLayer::OverDefault);
  ChangeSortingOrder(0);
}

void BackgroundItemActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  // The base BreakAction restores the layer but not the sorting order, so the 0 set for a doll's
  // hand is undone here.
  BackSortingOrder();
  isStandedOnTaker = false;
}

void RefreshmentActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::FREE_TABLE:
      StayWhereDropped(taker);
      ChangeLayer(SortingLayer::OverDefault);
      ChangeSortingOrder(0);
      break;
    case TakerType::TRASH:
      MovableActivity::Action(taker);
      ShowAndEnable(false);
      // For a bin BreakAction returns before OnFinished, so the item glides home hidden and with
      // its collider off.
      BreakAction(taker);
      break;
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      ChangeSortingOrder(0);
      EnableCollider(false);
      OnServed();
      StartSound();
      break;
    default:
      EnableCollider(true);
  }
  // After the bin branch this sets again the flag that BreakAction has just cleared, while
  // currentTaker stays null.
  isStandedOnTaker = true;
}

void RefreshmentActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  BackSortingOrder();
  isStandedOnTaker = false;
  if (!taker || taker->takerType != TakerType::PERSONAGE) return;
  // Comes before OnFinished, because FoodActivity's hook switches the collider off again until the
  // glide ends.
  EnableCollider(true);
  OnFinished();
  if (_sound) distanceSoundVolumeController->StopLoop(_sound);
}

void RefreshmentActivity::StartSound() {
  // Without a controller _sound stays unset, and that is what keeps BreakAction from calling
  // StopLoop on a null controller.
  if (!distanceSoundVolumeController) return;
  _sound = LocationSounds::PlayActivitySound(activityType, 0, true);
  distanceSoundVolumeController->AddSound(_sound);
}

void DrinkActivity::OnServed() { ShowImages(GetNode(), false); }

void DrinkActivity::OnFinished() { ShowImages(GetNode(), true); }

void DrinkActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject) TryToBreakActivity();
}

void DrinkActivity::PlayStartDragSound() {
  LocationSounds::PlayActionSound(IsGlass() ? ActionsTypes::GLASS_START_DRAG : ActionsTypes::START_DRAG_ITEM);
}

void DrinkActivity::PlayEndDragSound() {
  LocationSounds::PlayActionSound(IsGlass() ? ActionsTypes::GLASS_PUT_ON : ActionsTypes::START_DRAG_ITEM);
}

void FoodActivity::OnCreated() {
  MovableActivity::OnCreated();
  // A finished glide raises onStartPosition, so food that was hidden by OnFinished or by the bin
  // reappears on arrival.
  onStartPosition.Add(this, [this] { ShowAndEnable(true); });
}

void FoodActivity::OnDragEnd() {
  // Has to come first: the base handler clears isThisObject, and a place that takes the food may
  // then set a rotation of its own.
  if (isThisObject) BackRotation();
  MovableActivity::OnDragEnd();
}

void FoodActivity::OnServed() { CenteredPosition(); }

void FoodActivity::OnFinished() {
  ShowAndEnable(false);
  BackRotation();
}

void FoodManyActivity::OnCreated() {
  MovableActivity::OnCreated();
  ShowImages(GetNode(), false);
}

void FoodManyActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType == TakerType::PERSONAGE) return RefreshmentActivity::Action(taker);
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  taker->takerType == TakerType::TRASH ? BreakAction(taker) : ShowAndEnable(true);
}

void FoodManyActivity::BreakAction(Ref<ActivityTaker> taker) {
  RefreshmentActivity::BreakAction(taker);
  ShowImages(GetNode(), false);
}

void FoodManyActivity::OnServed() { ShowImages(GetNode(), true); }

void FoodManyActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject) ShowImages(GetNode(), true);
}

void FoodManyActivity::OnDragEnd() {
  // Hidden before the base handler drops it: a place's Action can then show it again, while a
  // serving that goes home stays unseen.
  if (isThisObject) ShowImages(GetNode(), false);
  MovableActivity::OnDragEnd();
}

void FoodManyActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::FOOD_START_DRAG); }

void FoodManyActivity::PlayEndDragSound() { LocationSounds::PlayActionSound(ActionsTypes::FOOD_PUT_ON); }

}  // namespace Location
