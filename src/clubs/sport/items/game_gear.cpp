/*
 * Defines how the club's items look and behave when they are put on a taker, taken off it or
 * dragged. VanishingActivity hides an item's images on one kind of taker and restores them in
 * BreakAction; the balls and boards build on it. Books and balloons follow their own rules. The
 * overrides call the base class first, except at the end of a drag, where isThisObject matters.
 */
#include "clubs/sport/items/game_gear.h"

#include "hub/items/activity_taker.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(VanishingActivity);
REGISTER(BaseBallRaquetActivity);
REGISTER(TennisRacquetActivity);
REGISTER(WoodenSportInventarActivity);
REGISTER(BadmintonBallActivity);
REGISTER(BaseballBallActivity);
REGISTER(TennisBallActivity);
REGISTER(GameFootBallActivity);
REGISTER(BookActivity);
REGISTER(BalloonActivity);

namespace {

constexpr int kBallCaughtSound = 1;
constexpr float kSecondsUntilOwnLimits = 0.2f;  // by then the club has announced its own

}  // namespace

void VanishingActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  // Only the images go, not the node. An item built with NONE, such as the football, stays visible
  // in a doll's hands.
  if (taker->takerType == _hiding_place) ShowImages(GetNode(), false);
  isStandedOnTaker = true;
}

void VanishingActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  GetNode()->Activate();  // the games hide a player's own gear
  ShowAndEnable(true);
  isStandedOnTaker = false;
}

void WoodenSportInventarActivity::Action(Ref<ActivityTaker> taker) {
  VanishingActivity::Action(taker);
  if (taker->takerType == TakerType::PERSONAGE) CenteredPosition();
}

void BaseballBallActivity::Action(Ref<ActivityTaker> taker) {
  VanishingActivity::Action(taker);
  if (taker->takerType == TakerType::PERSONAGE) CenteredPosition();
}

void BaseballBallActivity::OnDragStart() {
  VanishingActivity::OnDragStart();
  // The flag is read after the base call and limits the move to the item being dragged.
  if (isThisObject) MoveOnPosition(startPosition);
}

void GameFootBallActivity::Action(Ref<ActivityTaker> taker) {
  VanishingActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  CenteredPosition();
  LocationSounds::PlayActivitySound(ActivityType::VOLLEY_BALL, kBallCaughtSound);
}

void GameFootBallActivity::PlayStartDragSound() { LocationSounds::PlayActivitySound(ActivityType::VOLLEY_BALL); }

void BookActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  // Unlike VanishingActivity, a book hides on every kind of taker.
  ShowAndEnable(false);
  isStandedOnTaker = true;
}

void BookActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  // Only the collider comes back, so the book can be grabbed while its picture stays hidden until
  // OnDragStart shows it.
  EnableCollider(true);
  isStandedOnTaker = false;
}

void BookActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (isThisObject) ShowImages(GetNode(), true);
}

void BookActivity::OnDragEnd() {
  // The flag is read before the base class ends the drag, so the picture is hidden while the book
  // still counts as the dragged item.
  if (isThisObject) ShowImages(GetNode(), false);
  MovableActivity::OnDragEnd();
}

void BalloonActivity::OnFirstFrame() {
  MovableActivity::OnFirstFrame();
  Tween::After(this, kSecondsUntilOwnLimits, [this] {
    // The lower y limit is left as it was; the other three are replaced.
    limits.min.x = overrideMINx;
    limits.max = {overrideMAXx, overrideMAXy};
  });
}

void BalloonActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  if (!isThisObject) return;
  MoveOnPosition(startPosition);
  EnableCollider(false);
}

// The base class is not called, so the steps that end a drag are done here. The event is posted
// while isThisObject is still true, and the collider that OnDragStart switched off is restored
// last.
void BalloonActivity::OnDragEnd() {
  if (!isThisObject) return;
  PostEventEndDrag();
  isThisObject = false;
  BackLayer();
  EnableCollider(true);
}

void BalloonActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::AIR_BALL_START_DRAG); }

}  // namespace Location::SportClub
