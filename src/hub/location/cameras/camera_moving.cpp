/*
 * Turns a drag into a target position and eases the camera towards it late in each frame, within
 * the club's limits. A swipe runs from StartSwipe through Swipe to EndSwipe, and the easing may go
 * on after the finger is lifted. Other events only switch the permission to swipe, which
 * StartSwipe checks.
 */
#include "hub/location/cameras/camera_moving.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "hub/items/movable_activity.h"
#include "hub/location/cameras/camera_follow.h"
#include "hub/location/cameras/drawing_camera_events.h"
#include "hub/location/club_dolls.h"
#include "hub/location/entry/entry_point_controller.h"
#include "hub/location/entry/play_button_controller.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {

REGISTER(LocationCamera);
REGISTER(CameraMoving);

void LocationCamera::OnCreated() {
  // Limits given before creation are kept.
  if (!_positionsLimitter) _positionsLimitter = World::Find<LocationController>();
}

void CameraMoving::OnEnabled() {
  Listen(TouchChecker::startDrag, &CameraMoving::StartSwipe);
  Listen(TouchChecker::drag, &CameraMoving::Swipe);
  Listen(TouchChecker::endTap, &CameraMoving::EndSwipe);
  Listen(MovableActivity::startDrag, &CameraMoving::Stop);
  Listen(MovableActivity::endDrag, &CameraMoving::Play);
  Listen(PersonageController::onCharacterHide, &CameraMoving::Play);
  Listen(ClubDolls::dollChanged, &CameraMoving::Stop);
  Listen(CameraFollow::movementStop, &CameraMoving::Play);
  Listen(EntryPointController::onPointEntry, &CameraMoving::Stop);
  Listen(PlayButtonController::enterFailure, &CameraMoving::Play);
  Listen(ClubDolls::OnPanelHidden, &CameraMoving::StopParial);
  for (auto* held : {&DrawingCameraEvents::paintStarted, &DrawingCameraEvents::pickerDragStarted,
                     &DrawingCameraEvents::controlDragStarted})
    Listen(*held, &CameraMoving::Stop);
  // Stops are not counted: one Play allows swipes again, however many Stops came before it.
  for (auto* let_go : {&DrawingCameraEvents::paintEnded, &DrawingCameraEvents::pickerDragEnded,
                       &DrawingCameraEvents::controlDragEnded})
    Listen(*let_go, &CameraMoving::Play);
}

void CameraMoving::Allow(bool swipes) {
  // A swipe under way ends here even when swipes are being allowed.
  StopParial();
  _canFollow = swipes;
}

void CameraMoving::StartSwipe() {
  if (!_canFollow) return;
  // Raised before the position is read, so that CameraFollow has let go of the camera and undone
  // its dip by then.
  movementStart();
  PutAt(Limited(At()));
  _hitPosition = Input::Pointer();
  _cameraPosition = At();
  _easing = false;
  _swiping = true;
}

void CameraMoving::Swipe() {
  if (!_swiping) return;
  const auto camera = Get<Camera>();
  // Both screen points are converted at the same moment, so the camera's own movement since the
  // swipe began cancels out. A finger 3 units to the right puts the target 3 to the left of the
  // start.
  _targetPosition = _cameraPosition - (camera->ScreenToWorld(Input::Pointer()) - camera->ScreenToWorld(_hitPosition));
  _easing = true;
}

void CameraMoving::EndSwipe() {
  movementStop();
  _swiping = false;
}

void CameraMoving::OnLateFrame() {
  constexpr float kArrived = 0.1f;
  if (!_easing) return;
  const Vec2 target = Limited(_targetPosition);
  PutAt(Lerp(At(), target, speed * Clock::Delta()));
  if (!Near(At().x, target.x, kArrived)) return;
  _easing = false;
  // While the finger is down the camera may catch up many times, and each further drag starts the
  // easing again. Only coming to rest after release is announced.
  if (!_swiping) fixEnd();
}

}  // namespace Location
