/*
 * Decides what becomes of fruit and popcorn when a taker gets them and when it lets them go.
 * Action sets things up for the kind of taker, and BreakAction looks at the kind again to undo it.
 * Fruit has its own handling for a doll, the blender, the bin and a free table, while popcorn adds
 * to the base behaviour only for a doll. The eating loops start in Action and stop in BreakAction.
 */
#include "clubs/dance/bar/bar_snacks.h"

#include "hub/items/activity_taker.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/sound_location_data.h"

namespace Location::DanceClub {

REGISTER(FruitActivity);
REGISTER(PopcornActivity);

void FruitActivity::OnCreated() {
  MovableActivity::OnCreated();
  // Whatever way it came home, from a hand, the blender or the bin, it can be taken again.
  onStartPosition.Add(this, [this] { ShowAndEnable(true); });
}

void FruitActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      CenteredPosition();
      ChangeSortingOrder(0);
      EnableCollider(false);
      _eating.Start(SoundLocationData::GetActivitySound(activityType, 0), distanceSoundVolumeController);
      break;
    case TakerType::BLENDER:
    case TakerType::TRASH:
      MovableActivity::Action(taker);
      ShowAndEnable(false);
      isStandedOnTaker = true;
      BreakAction(taker);
      // BreakAction has just cleared isStandedOnTaker, so leave here: the line after the switch
      // would set it again.
      return;
    case TakerType::FREE_TABLE:
      StayWhereDropped(taker);
      ChangeLayer(SortingLayer::OverDefault);
      ChangeSortingOrder(0);
      break;
    default:
      MovableActivity::Action(taker);
      EnableCollider(true);
  }
  isStandedOnTaker = true;
}

void FruitActivity::BreakAction(Ref<ActivityTaker> taker) {
  // A null taker counts as NONE and takes the last branch, which turns the collider and the
  // pictures on again.
  const TakerType from = taker ? taker->takerType : TakerType::NONE;
  if (from == TakerType::BLENDER || from == TakerType::TRASH) {
    MovableActivity::BreakAction(taker);
  } else if (from == TakerType::PERSONAGE) {
    MovableActivity::BreakAction(taker);
    ShowImages(GetNode(), false);
    BackSortingOrder();
    BackRotation();
    EnableCollider(true);
    _eating.Stop();
  } else if (from == TakerType::FREE_TABLE) {
    // Action skipped the base class for a table, so the base is skipped here too and the taker is
    // cleared by hand.
    currentTaker = nullptr;
    BackLayer();
    BackSortingOrder();
  } else {
    MovableActivity::BreakAction(taker);
    EnableCollider(true);
    ShowImages(GetNode(), true);
  }
  isStandedOnTaker = false;
}

void FruitActivity::OnDragEnd() {
  if (!isThisObject) return;
  BackRotation();
  PostEventEndDrag();
  isThisObject = false;
  // The layer goes back before a taker is tried, because Action for a free table sets a layer of
  // its own, which a later BackLayer would undo.
  BackLayer();
  TryToSetTaker();
  PlayEndDragSound();
}

void PopcornActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = true;
  // Unlike fruit, popcorn is hidden while it is being eaten, and BreakAction shows it again.
  ShowImages(GetNode(), false);
  _munching.Start(SoundLocationData::GetActivitySound(ActivityType::POPCORN, 0), distanceSoundVolumeController);
}

void PopcornActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = false;
  ShowImages(GetNode(), true);
  _munching.Stop();
}

}  // namespace Location::DanceClub
