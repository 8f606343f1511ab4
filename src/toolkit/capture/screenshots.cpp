/*
 * Turns camera captures into pictures, and into Base64 text that the settings can store. Saving
 * goes from capture to PNG to text, and loading takes the same path back, ending in an empty
 * picture if the text cannot be decoded. The remaining components show a capture on an Image or
 * prepare a camera for clear backgrounds.
 */
#include "toolkit/capture/screenshots.h"

#include "engine/formats/base64.h"
#include "engine/platform/settings.h"
#include "engine/ui/image.h"

namespace Game::Scripts::Utils::ScreenshotUtils {

Asset<Picture> Texture2DToSprite(const Asset<Texture>& texture, const Rect& area, Vec2 pivot, float pixelsPerUnit) {
  if (area == Rect{{}, texture->Size()}) return Picture::Of(texture, pivot, pixelsPerUnit);
  return Picture::Of(texture, area, pivot, pixelsPerUnit);
}

Asset<Texture> Base64StringToTexture2D(std::string_view text) {
  Asset<Texture> texture = Texture::Decode(DecodeBase64(text));
  if (!texture) throw DataError({}, "it is no picture");
  return texture;
}

std::string Texture2DToStringBase64(const Texture& texture) { return EncodeBase64(texture.ToPng()); }

}  // namespace Game::Scripts::Utils::ScreenshotUtils

namespace ScreenshotUtils = Game::Scripts::Utils::ScreenshotUtils;

REGISTER(PrintScreenSaverController);

void PrintScreenSaverController::ScreenshotProcess() {
  Log::Info("||X:{} | Y:{}||", size.x, size.y);
  // The flag stays set on the camera after the capture.
  if (isTransparent) GCamera->clears = true;
  Settings::SetText(name, ScreenshotUtils::Texture2DToStringBase64(*GCamera->Capture(size)));
}

Asset<Picture> PrintScreenSaverController::GetSavedSprite() const {
  if (!Settings::Has(name)) return {};
  // Stored text may be damaged, so the decoding error ends here as a log entry and the caller gets
  // no picture.
  try {
    return Picture::Of(ScreenshotUtils::Base64StringToTexture2D(Settings::GetText(name)));
  } catch (const DataError& error) {
    Log::Error("the stored picture \"{}\" is damaged: {}", name, error.what());
    return {};
  }
}

namespace Tools {

REGISTER(PhotoCamera);
REGISTER(CameraPicture);
REGISTER(ScreenshotMaker);

void CameraPicture::OnEnabled() { Take(); }

void CameraPicture::Take() {
  // Without a camera the Image keeps the picture it had.
  if (_camera) Get<Image>()->picture = Picture::Of(_camera->Capture(_size));
}

void ScreenshotMaker::OnFirstFrame() {
  // Applied on the first frame, so an earlier capture uses the camera's own background.
  _camera->clears = true;
  _camera->background = kClear;
}

}  // namespace Tools
