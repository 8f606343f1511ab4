/*
 * Steers the camera in two ways: tweens carry it to a point or dip it, and OnFrame eases it
 * towards a followed node according to the mode. Events from drags, dolls, the Play button and the
 * panel choose between them. The glide and the dip are separate tweens on the same node, so a
 * glide that keeps its height moves x alone and can run beside the dip. The stored height exists
 * only while the view is lowered or rising again, and OnFrame then leaves y alone.
 */
#include "hub/location/cameras/camera_follow.h"

#include "framework/layout/get_screen.h"
#include "hub/items/movable_activity.h"
#include "hub/location/cameras/drawing_camera_events.h"
#include "hub/location/club_dolls.h"
#include "hub/location/entry/entry_point_controller.h"
#include "hub/location/entry/play_button_controller.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {
namespace {

constexpr float kGlideSeconds = 0.5f, kDipSeconds = 0.1f;

}  // namespace

REGISTER(CameraFollow);
REGISTER(UICameraFollow);

void CameraFollow::OnCreated() {
  LocationCamera::OnCreated();
  // The size at creation is what BackSize returns to.
  _startSize = Get<Camera>()->half_height;
}

void CameraFollow::OnEnabled() {
  Listen(MovableActivity::startDrag, [this](Ref<Activity> item) {
    // OnFrame does nothing while a glide is playing, so the glide must end before the carried item
    // can be followed.
    _glide.Kill();
    MoveCamera(item->GetNode());
  });
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) { StartFix(item); });
  Listen(CameraMoving::movementStart, &CameraFollow::OnSwipe);
  Listen(ClubDolls::dollChanged, [this](Ref<PersonageController> doll) {
    Stop();
    StartMove(doll->GetNode(), false, true);
  });
  Listen(ClubDolls::OnCharacterCreated,
         [this](Ref<PersonageController> doll) { StartMove(doll->GetNode(), true, true); });
  Listen(PlayButtonController::show, [this](Vec3 position) {
    Stop();
    SetOnPos(position, true, false);
  });
  Listen(BackToLocationController::onBackToCabinet, [this](LocationType club, Vec3 position) {
    Stop();
    // Only for the water club does the camera take its height from the position as well; elsewhere
    // it keeps its own.
    SetOnPos(position, club != LocationType::WATER_CLUB, false);
  });
  Listen(DrawingCameraEvents::paintStarted, &CameraFollow::Stop);
  Listen(ClubDolls::OnPanelShowed, &CameraFollow::Lower);
  Listen(ClubDolls::OnPanelHidden, &CameraFollow::Raise);
}

void CameraFollow::Stop() {
  // KillAll on the node would end the dip too and leave the view half lowered, so it is skipped
  // while the dip plays. The glide is therefore ended by itself on the next line.
  if (!_dip.IsPlaying()) Tween::KillAll(GetNode());
  _glide.Kill();
  Tween::KillAll(Get<Camera>());
  _mode = Mode::Still;
  _moveTo = nullptr;
}

Vec2 CameraFollow::CentreOn(Vec2 target, bool keep_height) const {
  // The offset is added before the limits are applied. For a doll at y -3 with an offset of 2 the
  // centre is -1, unless the camera area ends above that.
  const Vec2 centre = Limited(target + Vec2(0, OFFSET_Y_FOR_FIXING));
  return {centre.x, keep_height ? At().y : centre.y};
}

void CameraFollow::StartMove(Ref<Node> target, bool frezeYposition, bool needToFixOnTheEnd) {
  if (!target) return;
  // Whoever was followed before would pull the camera straight back.
  _mode = Mode::Still;
  _moveTo = target;
  // SetOnPos replaces _glide, so the continuation has to be attached after this call.
  SetOnPos(target->Position(), frezeYposition, true);
  // A drag that begins on the way ends the glide, and gives the camera back when it ends.
  _glide.Then(this, [this, needToFixOnTheEnd] {
    _mode = needToFixOnTheEnd ? Mode::Centring : Mode::Still;
    movementStop();
  });
}

void CameraFollow::SetOnPos(Vec2 target, bool frezeYposition, bool useTween) {
  const Vec2 centre = CentreOn(target, frezeYposition);
  _glide.Kill();
  if (!useTween) return PutAt(centre);
  // A kept height is left to the dip, which may be under way.
  _glide =
      frezeYposition ? Tween::MoveX(GetNode(), centre.x, kGlideSeconds) : Tween::Move(GetNode(), centre, kGlideSeconds);
}

void CameraFollow::GlideTo(Vec2 point, float seconds) {
  _glide.Kill();
  // Where the club lets the camera look from, at this shape of the screen, or a finger would pull it back from there.
  _glide = Tween::Move(GetNode(), Limited(point), seconds);
}

void CameraFollow::MoveCamera(Ref<Node> target) {
  _mode = Mode::Following;
  _moveTo = target;
}

void CameraFollow::StartFix(Ref<Activity> target) {
  _mode = target->activityType == ActivityType::PERSONAGE ? Mode::Centring : Mode::Still;
}

void CameraFollow::SetSize(float size, bool useTween) {
  if (useTween) {
    Tween::Field(Get<Camera>(), &Camera::half_height, size, kGlideSeconds);
  } else {
    Get<Camera>()->half_height = size;
  }
}

Vec2 CameraFollow::FollowPoint(Vec2 target) const {
  const Rect view = GetScreen::View(Get<Camera>());
  // In a view from x -8 to 8 with a tolerance of 2, a target at 6.5 is 1.5 from the edge and draws
  // the camera, while one at 3 is 5 away and leaves x as it is.
  const bool at_side = std::min(view.max.x - target.x, target.x - view.min.x) < X_OFFSET_TOLERANCE;
  // The bottom edge is measured from two offsets above the target and the top edge from one offset
  // above it.
  const bool at_top_or_bottom = std::min(target.y + 2 * OFFSET_Y_FOR_FIXING - view.min.y,
                                         view.max.y - target.y - OFFSET_Y_FOR_FIXING) < Y_OFFSET_TOLERANCE;
  return Limited({at_side ? target.x : At().x, at_top_or_bottom ? target.y : At().y});
}

// In every frame rather than every physics step, or the room would judder on a fast screen.
void CameraFollow::OnFrame() {
  // The mode outlasts a target that is switched off, so following resumes when it is active again.
  if (_mode == Mode::Still || !_moveTo || !_moveTo->IsActive() || _glide.IsPlaying()) return;
  const Vec2 targetPos = _moveTo->Position();
  Vec2 goal = _mode == Mode::Following ? FollowPoint(targetPos) : CentreOn(targetPos, false);
  if (_previousYPosition) goal.y = At().y;
  // At speed 2, a frame of 0.02 seconds covers 4% of the remaining way: from 0 towards 10 the
  // camera moves to 0.4.
  PutAt(Lerp(At(), goal, speed * Clock::Delta()));
}

void CameraFollow::OnSwipe() {
  _dip.Kill();
  _glide.Kill();
  // CameraMoving raises movementStart before it records where the camera is, so the swipe starts
  // from the full height put back here.
  if (_previousYPosition) PutAt({At().x, *_previousYPosition});
  _previousYPosition.reset();
  // This makes a later Raise return at once. Otherwise it would read the stored height that has
  // just been cleared.
  _panelShowed = false;
  _mode = Mode::Still;
  _moveTo = nullptr;
}

void CameraFollow::Lower() {
  if (std::exchange(_panelShowed, true)) return;
  // Must come before Stop, which clears _moveTo.
  _memoriedObjectMoveTo = _moveTo;
  _dip.Kill();
  Stop();
  // A height already stored is kept when the panel opens again during the rise. With a height of 0
  // and a dip of 2, lowering again from -1.2 goes to -2, not to -3.2.
  if (!_previousYPosition) _previousYPosition = At().y;
  _dip = Tween::MoveY(GetNode(), *_previousYPosition - yOffset, kDipSeconds);
}

void CameraFollow::Raise() {
  if (!std::exchange(_panelShowed, false)) return;
  _dip.Kill();
  _dip = Tween::MoveY(GetNode(), *_previousYPosition, kDipSeconds).Then(this, [this] {
    _previousYPosition.reset();
    const Ref<Node> followed = std::exchange(_memoriedObjectMoveTo, nullptr);
    // Whatever took the camera over in the meantime keeps it. If nothing was followed before, the
    // target is null and OnFrame leaves the camera still.
    if (!_moveTo) MoveCamera(followed);
  });
}

}  // namespace Location
