/*
 * Acts when a swipe has come to rest: it sorts the club's dolls into those in view and those out
 * of it, makes one of the first stand for a while, and sends as many of the second as are missing
 * to points inside the view. Both choices go through TakeFavourite, which removes the chosen doll
 * from its list. The camera limits arrive by events and decide whether there is room to call
 * anyone.
 */
#include "hub/location/cameras/visible_on_camera_controller.h"

#include "framework/layout/get_screen.h"
#include "hub/location/cameras/camera_moving.h"
#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"
#include "hub/location/personage/personage_senses.h"
#include "hub/location/play_areas.h"

namespace Location {
namespace {

constexpr float kLeastRoom = 3, kEdgeMargin = 2;

// Takes out of the list the free doll who has been played with most; of equals, the later.
Ref<PersonageController> TakeFavourite(std::vector<Ref<PersonageController>>& dolls) {
  Ref<PersonageController> favourite;
  int maxPriorityAvatarIndex = 0;
  for (const auto& doll : dolls) {
    const int priority = doll->PriorityController()->GetPriorityIndex();
    // The search starts at 0, so a doll with a negative priority is not chosen. Of free dolls with
    // priorities 2, 5 and 5, the third is taken.
    if (!doll->IsFree() || priority < maxPriorityAvatarIndex) continue;
    maxPriorityAvatarIndex = priority;
    favourite = doll;
  }
  // When no doll qualifies, favourite is null and no doll leaves the list.
  std::erase(dolls, favourite);
  return favourite;
}

}  // namespace

REGISTER(VisibleOnCameraController);

void VisibleOnCameraController::OnEnabled() {
  Listen(LocationController::xCameraMaxChanged, [this](float x) { _xMAX = x; });
  Listen(LocationController::xCameraMinChanged, [this](float x) { _xMIN = x; });
  Listen(CameraMoving::fixEnd, &VisibleOnCameraController::BringDollsIntoView);
}

void VisibleOnCameraController::BringDollsIntoView() {
  std::vector<Ref<PersonageController>> visibleDolls, invisibleDolls;
  for (const auto& doll : ClubDolls::Active()) (doll->IsVisible() ? visibleDolls : invisibleDolls).push_back(doll);
  // Counted before one is held, so she counts as visible. With a minimum of 3 and one in view, 2
  // are missing; with 4 in view the result is -1 and the loop does not run.
  const int missing = _minCountVisibleDolls - static_cast<int>(visibleDolls.size());

  if (const auto held = TakeFavourite(visibleDolls)) {
    held->KillAllMovements();
    held->currentPosition = PersonagePosition::STAY;
    held->AnimationController()->SetIdleAnimation(PersonagePosition::STAY);
    held->ActivateMoving(SecondsBetween(3, 7));
  }
  const float xLeftPosition = GetScreen::left(), xRightPosition = GetScreen::right();
  // With _xMAX at 20 and the left edge at 17.5, only 2.5 is left and nobody is called. The doll
  // held above stays held.
  if (_xMAX - xLeftPosition <= kLeastRoom || xRightPosition - _xMIN <= kLeastRoom) return;
  const Rect spots{{xLeftPosition + kEdgeMargin, _yMIN}, {xRightPosition - kEdgeMargin, _yMAX}};
  for (int called = 0; called < missing; ++called) {
    // Once no free doll is left, the remaining rounds do nothing.
    if (const auto doll = TakeFavourite(invisibleDolls)) CallIn(*doll, spots);
  }
}

void VisibleOnCameraController::CallIn(PersonageController& doll, const Rect& spots) const {
  doll.KillAllMovements();
  doll.EnableObstaclesDetectionCollider(true);
  const PlayAreas areas = PlayAreas::Now();
  // The fallback takes a random point and moves it to the nearest clear one. It is worked out even
  // when SpreadPoint has found a place, since value_or evaluates its argument first.
  doll.MovementController()->StartRandomMoving(
      areas.SpreadPoint(spots, {}).value_or(areas.NearestClear(RandomPointIn(spots), spots)));
  doll.AnimationController()->SetWalkAnimation();
  doll.StartCheckActivities(true);
}

}  // namespace Location
