// The view over the park: it slides with the finger, follows the tutorial's doll by itself, and takes a found doll's
// photo by zooming onto her and back, with a shutter and a flash over the viewfinder.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Sound;
}  // namespace engine

namespace ArtClub::FindTheDoll {

class CameraMoving : public Component {
 public:
  AUTHORED(CameraMoving, Component, _xMin, _xMax, _speed);

  void Stop() { _canDrag = false; }
  void Play() { _canDrag = true; }
  void MoveTo(Vec3 point) {
    target_position = Vec3(point.x, point.y, 0);
    TutorialMove = true;
  }
  float XMin() const { return _xMin; }
  float XMax() const { return _xMax; }

  bool _canDrag = true;
  Vec3 target_position{0};
  bool TutorialMove = false;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  float Clamped(float x) const { return std::clamp(x, _xMin, _xMax); }

  float _xMin = -10, _xMax = 10, _speed = 6;
  Vec2 hit_position{0}, current_position{0};
  Vec3 camera_position{0};
  Ref<Camera> cam;
  bool flag = false, startMove = false;
};

class CameraScaler : public Component {
 public:
  AUTHORED(CameraScaler, Component, _cameraMoving, _scaleTime, _scaleSize);

  void ScaleTo(Vec3 point);
  float ScaleTime() const { return _scaleTime; }

 private:
  void OnCreated() override;

  Ref<CameraMoving> _cameraMoving;
  float _scaleTime = 0.5f, _scaleSize = 2.6f;
  Ref<Camera> _camera;
  float _startSize = 5, _xPosition = 0;
};

class FindTheDollSoundHandler : public Component {
 public:
  AUTHORED(FindTheDollSoundHandler, Component, _cameraShot, _faceInPanel, _findZUM, _panelWhoosh);

  void CameraShot() const { PlaySound(_cameraShot); }
  void FaceInPanel() const { PlaySound(_faceInPanel); }
  void FindZUM() const { PlaySound(_findZUM); }
  void PanelMove() const { PlaySound(_panelWhoosh); }
  static void PlaySound(const Asset<Sound>& clip);

 private:
  Asset<Sound> _cameraShot, _faceInPanel, _findZUM, _panelWhoosh;
};

// The viewfinder drawn over the search, and its flash.
class UICamaraContent : public Component {
 public:
  AUTHORED(UICamaraContent, Component, _canvas, _cameraScaler, _splash, _soundHandler);

  void Show();
  void Hide();
  void OnCameraScaleTo(Vec3 point);
  void Splash();

 private:
  void OnCreated() override { Hide(); }
  Routine Photo(Vec3 point);

  Ref<Canvas> _canvas;
  Ref<CameraScaler> _cameraScaler;
  Ref<Image> _splash;
  Ref<FindTheDollSoundHandler> _soundHandler;
};

}  // namespace ArtClub::FindTheDoll
