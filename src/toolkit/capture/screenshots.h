// Pictures of what a camera sees, for use at once or to keep. Each capture draws the scene again, inside the call.
#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace Game::Scripts::Utils::ScreenshotUtils {

inline Asset<Texture> CaptureScreenshot(Ref<Camera> camera, IVec2 size) { return camera->Capture(size); }
// `area` is in pixels from the bottom left. The picture shares the texture, and follows its changes.
Asset<Picture> Texture2DToSprite(const Asset<Texture>& texture, const Rect& area, Vec2 pivot, float pixelsPerUnit);
// Throws DataError on what is not the Base64 of a PNG or JPEG.
Asset<Texture> Base64StringToTexture2D(std::string_view text);
std::string Texture2DToStringBase64(const Texture& texture);

}  // namespace Game::Scripts::Utils::ScreenshotUtils

// Keeps a drawing or photo in the stored settings, under its name.
class PrintScreenSaverController : public Component {
 public:
  AUTHORED(PrintScreenSaverController, Component, size, name, GCamera, isTransparent);
  BINDABLE(ScreenshotProcess);

  const std::string& Name() const { return name; }
  void SetName(std::string key) { name = std::move(key); }
  void ScreenshotProcess();
  // None when nothing is stored, or what is stored is damaged.
  Asset<Picture> GetSavedSprite() const;

 private:
  Vec2 size;  // in pixels
  std::string name;
  Ref<Camera> GCamera;
  bool isTransparent = false;
};

namespace Tools {

class PhotoCamera : public Component {
 public:
  AUTHORED(PhotoCamera, Component, _camera, _size);

  Asset<Texture> DoPhoto() const { return _camera->Capture(_size); }

 private:
  Ref<Camera> _camera;
  IVec2 _size{512, 512};
};

// Shows on the Image of its node what a camera sees, taken afresh each time the node comes on, or when told: a card
// that asks whether a thing is done shows it as it is then. The Image's rectangle should have the picture's shape.
class CameraPicture : public Component {
 public:
  AUTHORED(CameraPicture, Component, _camera, _size);

  void Take();
  BINDABLE(Take);

 private:
  void OnEnabled() override;

  Ref<Camera> _camera;  // usually switched off, on a layer of its own
  IVec2 _size{256, 256};
};

// Its pictures are clear where the camera sees nothing.
class ScreenshotMaker : public Component {
 public:
  AUTHORED(ScreenshotMaker, Component, _defaultScreenshotResolution, _camera);

  Asset<Texture> CreateScreenshot() const {
    return CreateScreenshot(_defaultScreenshotResolution, _defaultScreenshotResolution);
  }
  Asset<Texture> CreateScreenshot(int width, int height) const { return _camera->Capture({width, height}); }

 private:
  void OnFirstFrame() override;

  int _defaultScreenshotResolution = 1024;
  Ref<Camera> _camera;
};

}  // namespace Tools
