// The limits of a club, in world units: where the camera may look, where things may be dragged and where dolls walk.
// They are announced before the first frame and whenever a tutorial narrows them; what is made later asks for them.
#pragma once

#include "engine/prelude.h"

namespace Location {

struct ILocationPositionsLimitter {
  virtual ~ILocationPositionsLimitter() = default;

  virtual float YCameraMAX() const = 0;
  virtual float YCameraMIN() const = 0;
  virtual float XActivityMAX() const = 0;
  virtual float XActivityMIN() const = 0;
  virtual float YActivityMAX() const = 0;
  virtual float YActivityMIN() const = 0;
  virtual float YPersonageMAX() const = 0;
  virtual float YPersonageMIN() const = 0;
  // For the centre of the view at its present width.
  virtual float GetOffsetXCameraMAX() const = 0;
  virtual float GetOffsetXCameraMIN() const = 0;

  Rect CameraArea() const { return {{GetOffsetXCameraMIN(), YCameraMIN()}, {GetOffsetXCameraMAX(), YCameraMAX()}}; }
  Rect DragArea() const { return {{XActivityMIN(), YActivityMIN()}, {XActivityMAX(), YActivityMAX()}}; }
  Rect WalkArea() const { return {{XActivityMIN(), YPersonageMIN()}, {XActivityMAX(), YPersonageMAX()}}; }
};

inline Vec2 ClampInto(Vec2 point, const Rect& area) {
  return {Clamp(point.x, area.min.x, area.max.x), Clamp(point.y, area.min.y, area.max.y)};
}

inline Vec2 RandomPointIn(const Rect& area) {
  return {Random::Float(area.min.x, area.max.x), Random::Float(area.min.y, area.max.y)};
}

class LocationController : public Component, public ILocationPositionsLimitter {
 public:
  AUTHORED(LocationController, Component, _xCameraMAX, _xCameraMIN, _yCameraMAX, _yCameraMIN, _xActivityMAX,
           _xActivityMIN, _yActivityMAX, _yActivityMIN, _yPersonageMAX, _yPersonageMIN);

  float YCameraMAX() const override { return _yCameraMAX; }
  float YCameraMIN() const override { return _yCameraMIN; }
  float XActivityMAX() const override { return _xActivityMAX; }
  float XActivityMIN() const override { return _xActivityMIN; }
  float YActivityMAX() const override { return _yActivityMAX; }
  float YActivityMIN() const override { return _yActivityMIN; }
  float YPersonageMAX() const override { return _yPersonageMAX; }
  float YPersonageMIN() const override { return _yPersonageMIN; }
  float GetOffsetXCameraMAX() const override;
  float GetOffsetXCameraMIN() const override;

  void ChangeXMaxTutorial(float xMaxTutorial) { xActivityMaxChanged(_xActivityMAX = xMaxTutorial); }
  void ChangeYMinTutorial(float yMinTutorial) { yActivityMinChanged(_yActivityMIN = yMinTutorial); }
  void ChangeXMaxCamera(float xMaxCamera);

  // The two for the camera's x carry the limit of its centre.
  static inline Event<float> xCameraMaxChanged, xCameraMinChanged, yCameraMaxChanged, yCameraMinChanged;
  static inline Event<float> xActivityMaxChanged, xActivityMinChanged, yActivityMaxChanged, yActivityMinChanged;
  static inline Event<float> yPersonageMaxChanged, yPersonageMinChanged;

 private:
  void OnFirstFrame() override;

  float _xCameraMAX = 0, _xCameraMIN = 0;  // for the edges of the view
  float _yCameraMAX = 0, _yCameraMIN = 0;  // for its centre
  float _xActivityMAX = 0, _xActivityMIN = 0, _yActivityMAX = 0, _yActivityMIN = 0;
  float _yPersonageMAX = 0, _yPersonageMIN = 0;
};

// The part of the interface that makes way for the Play button.
class LocationUIController : public Component {
 public:
  AUTHORED(LocationUIController, Component, UIToHide);

  void ShowUIElements(bool show);

  std::vector<Ref<Node>> UIToHide;
};

}  // namespace Location
