/*
 * Puts ice creams, swim boards and volleyballs into a doll's keeping and takes them out again.
 * Each Action runs the base first and then marks the item as standing on its taker, and
 * BreakAction clears that mark. The ice cream and the board are hidden while held, but the ball is
 * not hidden here.
 */
#include "clubs/water/items/hand_items.h"

#include "media/audio/location_sounds.h"

namespace Location::WaterClub {

REGISTER(IceCreamActivity);
REGISTER(SwimBoardActivity);
REGISTER(VolleyBallActivity);
REGISTER(VolleyBallController);

// Coming home is what makes an eaten ice cream visible again.
void IceCreamActivity::OnCreated() {
  MovableActivity::OnCreated();
  onStartPosition.Add(this, [this] { ShowImages(GetNode(), true); });
}

void IceCreamActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
}

// The pictures are left as they are, so that an eaten one does not reappear beside her.
void IceCreamActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
}

// One that is snatched from her hand is not eaten.
void IceCreamActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject) ShowImages(GetNode(), true);
}

void SwimBoardActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
  LocationSounds::PlayActivitySound(ActivityType::LIFE_BUOY);
}

// The board, in contrast to the ice cream, is shown again as soon as she lets go.
void SwimBoardActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  ShowAndEnable(true);
  isStandedOnTaker = false;
}

void SwimBoardActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::START_DRAG_INFL_BALL); }

void VolleyBallActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  LocationSounds::PlayActivitySound(ActivityType::VOLLEY_BALL, 1);
}

void VolleyBallActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
}

void VolleyBallActivity::PlayStartDragSound() { LocationSounds::PlayActivitySound(ActivityType::VOLLEY_BALL); }

}  // namespace Location::WaterClub
