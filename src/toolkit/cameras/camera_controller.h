// Moves and zooms a camera. Every "speed" is a time in seconds.
#pragma once

#include "engine/animation/tween/tween.h"
#include "toolkit/cameras/camera_components.h"

namespace Additions::CameraUtils {

using Game::Scripts::Common::CameraFitSprite;

class CameraController : public Component {
 public:
  AUTHORED(CameraController, Component, cam, defaultSpeed);

  Ref<Camera> Cam() const { return cam ? cam : Camera::Main(); }

  CameraController& MoveToPath(const std::vector<Ref<Node>>& path, float orthoSize, float speed, Ease functionOfMove);
  // These two take `defaultSpeed`.
  CameraController& MoveTo(Vec2 position, float orthoSize);
  CameraController& SetOrthoSize(float size, Ease ease);
  CameraController& SetPosition(Vec3 position, float orthoSize);
  // Once, when the next move ends.
  CameraController& OnMoveComplete(const Callback<>& callback);

 private:
  CameraController& Zoom(float size, float seconds, Ease ease);

  Ref<Camera> cam;
  float defaultSpeed = 0;
  Event<> _moveCallback;
};

}  // namespace Additions::CameraUtils
