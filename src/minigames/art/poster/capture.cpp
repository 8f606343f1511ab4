/*
 * Hands the camera and the picture size to the shared screenshot helper and returns the texture it
 * makes.
 */
#include "minigames/art/poster/capture.h"

#include "toolkit/capture/screenshots.h"

namespace Poster::Game::Scripts::Game::Poster {

REGISTER(PosterCapture);

Asset<Texture> PosterCapture::Capture() const {
  return ::Game::Scripts::Utils::ScreenshotUtils::CaptureScreenshot(_camera, _size);
}

}  // namespace Poster::Game::Scripts::Game::Poster
