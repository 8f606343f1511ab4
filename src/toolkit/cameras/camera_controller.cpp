/*
 * Runs a move and a zoom of the same length side by side on one camera and returns the controller
 * for chaining. The end of the zoom stands for the end of the move, so it is the zoom that raises
 * the waiting callbacks. SetPosition acts at once and leaves them waiting.
 */
#include "toolkit/cameras/camera_controller.h"

#include "toolkit/shortcuts/enumerable_extensions.h"

namespace Additions::CameraUtils {

REGISTER(CameraController);

CameraController& CameraController::MoveToPath(const std::vector<Ref<Node>>& path, float orthoSize, float speed,
                                               Ease functionOfMove) {
  Tween::Path(Cam()->GetNode(), Extensions::ListExtensions::LocalPositions(path), speed).Ease(functionOfMove);
  return Zoom(orthoSize, speed, functionOfMove);
}

CameraController& CameraController::MoveTo(Vec2 position, float orthoSize) {
  Tween::Move(Cam()->GetNode(), position, defaultSpeed).Ease(Ease::Linear);
  return Zoom(orthoSize, defaultSpeed, Ease::Linear);
}

CameraController& CameraController::SetOrthoSize(float size, Ease ease) { return Zoom(size, defaultSpeed, ease); }

CameraController& CameraController::SetPosition(Vec3 position, float orthoSize) {
  Cam()->GetNode()->SetPosition(position);
  Cam()->half_height = orthoSize;
  return *this;
}

CameraController& CameraController::OnMoveComplete(const Callback<>& callback) {
  _moveCallback.Add(callback);
  return *this;
}

CameraController& CameraController::Zoom(float size, float seconds, Ease ease) {
  Tween::Field(Cam(), &Camera::half_height, size, seconds).Ease(ease).Then(this, [this] {
    // The list is emptied before it is raised, so a callback added by a handler waits for the next
    // zoom.
    std::exchange(_moveCallback, {}).Raise();
  });
  return *this;
}

}  // namespace Additions::CameraUtils
