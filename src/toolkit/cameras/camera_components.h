// Fitting a camera to a picture, following with it, and carrying points from one camera to another.
#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace Game::Scripts::Interfaces {

struct IWorldCameraProvider {
  virtual ~IWorldCameraProvider() = default;
  virtual Ref<Camera> GetCamera() const = 0;
};
struct IUICameraProvider {
  virtual ~IUICameraProvider() = default;
  virtual Ref<Camera> GetCamera() const = 0;
};

}  // namespace Game::Scripts::Interfaces

namespace Game::Scripts::Common {

// What of the sprite fills the screen; with Full no part of the screen stays bare.
NAMED_ENUM(FitType, Full, Horizontal, Vertical);

namespace CameraFitSpriteExtension {
float CalculateOrthographicSize(Ref<Drawable> sprite, FitType fitType);
inline void FitInSprite(Ref<Camera> camera, Ref<Drawable> sprite, FitType fitType) {
  camera->half_height = CalculateOrthographicSize(sprite, fitType);
}
}  // namespace CameraFitSpriteExtension

class CameraFitSprite : public Component {
 public:
  AUTHORED(CameraFitSprite, Component, _spriteRenderer, _fitType);

 private:
  void OnCreated() override { CameraFitSpriteExtension::FitInSprite(Get<Camera>(), _spriteRenderer, _fitType); }

  Ref<Drawable> _spriteRenderer;
  FitType _fitType = FitType::Full;
};

class CameraFollow : public Component {
 public:
  AUTHORED(CameraFollow, Component, Target, Offset, isFollowX, isFollowY);

  Ref<Node> Target;
  Vec2 Offset;  // of the target from this node
  bool isFollowX = true, isFollowY = true;

 private:
  void OnLateFrame() override;
};

class PositionCalculation : public Component {
 public:
  AUTHORED(PositionCalculation, Component);

  virtual Vec3 CalculatePosition(Vec3 position) const = 0;
};

class NoPositionCalculation : public PositionCalculation {
 public:
  AUTHORED(NoPositionCalculation, PositionCalculation);

  Vec3 CalculatePosition(Vec3 position) const override { return position; }
};

// The point that `To` shows where `From` shows the given one. No camera stands for an overlay.
class BetweenCamerasPositionCalculation : public PositionCalculation {
 public:
  AUTHORED(BetweenCamerasPositionCalculation, PositionCalculation, From, To);

  Vec3 CalculatePosition(Vec3 position) const override;

  Ref<Camera> From, To;
};

class WrappedCamera : public Interfaces::IWorldCameraProvider, public Interfaces::IUICameraProvider {
 public:
  explicit WrappedCamera(Ref<Camera> camera) : _camera(camera) {}
  Ref<Camera> GetCamera() const override { return _camera; }

 private:
  Ref<Camera> _camera;
};

}  // namespace Game::Scripts::Common

// Makes the camera on its node show depth as height: a z of 1 lies `up` lower on the screen.
class CustomProjection : public Component {
 public:
  AUTHORED(CustomProjection, Component, up);

  Vec2 ScreenToWorldPoint(Vec2 point) const { return Get<Camera>()->ScreenToWorld(point); }

 private:
  void OnFrame() override;
  void OnDisabled() override { Get<Camera>()->slant = {}; }

  Vec2 up{0, 1};
};

// Keeps its node's z axis pointing at another node.
class LookAtObject : public Component {
 public:
  AUTHORED(LookAtObject, Component, looakAtObject);

 private:
  void OnFrame() override;

  Ref<Node> looakAtObject;
};
