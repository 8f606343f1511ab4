/*
 * Takes a photo in two stages: the flash shows for a frame, then the creator makes a screenshot
 * and puts the stored picture on its stand a frame later.
 */
#include "clubs/shared/photo.h"

#include "media/audio/location_sounds.h"
#include "toolkit/capture/screenshots.h"

namespace Location {

REGISTER(PhotoCreator);
REGISTER(PhotoController);

namespace {

constexpr float kSecondsBetweenPhotos = 1;

}  // namespace

void PhotoCreator::OnFirstFrame() { ShowStoredPhoto(); }

void PhotoCreator::ShowStoredPhoto() { spriteRenderer->picture = printScreenSaverController->GetSavedSprite(); }

void PhotoCreator::SetPhoto() {
  if (!startProcess) RestartRoutine(_taking, Photo());
}

Routine PhotoCreator::Photo() {
  startProcess = true;
  LocationSounds::PlayActivitySound(ActivityType::PHOTO_CAMERA);
  printScreenSaverController->ScreenshotProcess();
  co_await NextFrame();
  ShowStoredPhoto();
  co_await Seconds(kSecondsBetweenPhotos);
  // The flag falls only here, so requests in the second after a photo are dropped too.
  startProcess = false;
}

Routine PhotoController::Photo() {
  flash->SetEnabled(true);
  co_await NextFrame();
  flash->SetEnabled(false);
  photoCreator->SetPhoto();
}

}  // namespace Location
