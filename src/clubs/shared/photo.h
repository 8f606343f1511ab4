// A photo corner's camera: a tap flashes, and what its camera sees becomes the stored photo, which its stand shows
// from then on, and on every later visit.
#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite.h"

class PrintScreenSaverController;

namespace Location {

class PhotoCreator : public Component {
 public:
  AUTHORED(PhotoCreator, Component, printScreenSaverController, spriteRenderer);

  // Ignored while a photo is being taken.
  void SetPhoto();
  bool IsTakingPhoto() const { return startProcess; }

 private:
  void OnFirstFrame() override;
  Routine Photo();
  void ShowStoredPhoto();

  Ref<PrintScreenSaverController> printScreenSaverController;
  Ref<Sprite> spriteRenderer;  // the last photo
  bool startProcess = false;
  RoutineHandle _taking;
};

// The flash, which shows for one frame before the photo is taken.
class PhotoController : public Component {
 public:
  AUTHORED(PhotoController, Component, photoCreator, flash);
  BINDABLE(TakePhoto);

  void TakePhoto() { RestartRoutine(_flashing, Photo()); }

 private:
  Routine Photo();

  Ref<PhotoCreator> photoCreator;
  Ref<Sprite> flash;
  RoutineHandle _flashing;
};

}  // namespace Location
