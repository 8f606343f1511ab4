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
  int best = 0;
  for (const auto& doll : dolls) {
    const int priority = doll->PriorityController()->GetPriorityIndex();
    if (!doll->IsFree() || priority < best) continue;
    best = priority;
    favourite = doll;
  }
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
  std::vector<Ref<PersonageController>> visible, invisible;
  for (const auto& doll : ClubDolls::Active()) (doll->IsVisible() ? visible : invisible).push_back(doll);
  const int missing = _minCountVisibleDolls - static_cast<int>(visible.size());

  if (const auto held = TakeFavourite(visible)) {
    held->KillAllMovements();
    held->currentPosition = PersonagePosition::STAY;
    held->AnimationController()->SetIdleAnimation(PersonagePosition::STAY);
    held->ActivateMoving(SecondsBetween(3, 7));
  }
  if (_xMAX - GetScreen::left() <= kLeastRoom || GetScreen::right() - _xMIN <= kLeastRoom) return;
  for (int called = 0; called < missing; ++called) {
    if (const auto doll = TakeFavourite(invisible)) CallIn(*doll);
  }
}

void VisibleOnCameraController::CallIn(PersonageController& doll) const {
  const Rect spots{{GetScreen::left() + kEdgeMargin, _yMIN}, {GetScreen::right() - kEdgeMargin, _yMAX}};
  doll.KillAllMovements();
  doll.EnableObstaclesDetectionCollider(true);
  const PlayAreas areas = PlayAreas::Now();
  doll.MovementController()->StartRandomMoving(
      areas.SpreadPoint(spots, {}).value_or(areas.NearestClear(RandomPointIn(spots), spots)));
  doll.AnimationController()->SetWalkAnimation();
  doll.StartCheckActivities(true);
}

}  // namespace Location
