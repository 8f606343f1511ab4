// The photo corner: the stand takes a photo of the photo zone, the printer prints the last one, and the print, carried
// to a frame on the wall, hangs there.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location {
class PhotoController;
}

namespace Location::DanceClub {

class PrinterPaperActivity;

class PhotoStandActivity : public StationaryActivity {
 public:
  AUTHORED(PhotoStandActivity, StationaryActivity, projectorController);

  void Action(Ref<ActivityTaker>) override;

 private:
  Ref<PhotoController> projectorController;  // the camera
};

class FrameImageController : public Component {
 public:
  AUTHORED(FrameImageController, Component, spriteRenderer);

  void SetImage(Asset<Picture> picture) { spriteRenderer->picture = std::move(picture); }
  const Asset<Picture>& Image() const { return spriteRenderer->picture; }

 private:
  Ref<Sprite> spriteRenderer;
};

// Its two parts: the paper coming out, and the print behind it, which shows through a window while in the printer.
class PrinterPaperController : public Component {
 public:
  AUTHORED(PrinterPaperController, Component, simplePaper, printerPaper, mask, targetImage);

  void OnStartDrag();
  void OnEndDrag();
  const Asset<Picture>& GetSprite() const { return targetImage->picture; }

 private:
  Ref<Node> simplePaper, printerPaper, mask;
  Ref<Sprite> targetImage;
};

class PrinterController : public Component {
 public:
  AUTHORED(PrinterController, Component, photoSprite, paperUp, paperDown, printerFrameImage, paperDownActivity);

  static constexpr float kPaperOut = -0.8f, kPrintSeconds = 3, kSecondPartDelay = 1;

  // Ignored while it prints, or while its print is out, and before the first photo: it prints no blank sheet.
  void PrinterOn();
  void PrinterReset();
  bool IsPrinting() const { return printingInProcess; }
  bool HasPhoto() const { return bool(photoSprite->picture); }

 private:
  void OnCreated() override;

  Ref<Sprite> photoSprite;  // the photo to print
  Ref<Node> paperUp, paperDown;
  Ref<FrameImageController> printerFrameImage;
  Ref<PrinterPaperActivity> paperDownActivity;
  Vec3 paperUpStartPosition, paperDownStartPosition;
  bool printingInProcess = false;
};

class PrinterActivity : public StationaryActivity {
 public:
  AUTHORED(PrinterActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker>) override;

 private:
  Ref<PrinterController> controller;
};

// The print. It can be carried only once it is out, and only to a frame.
class PrinterPaperActivity : public MovableActivity {
 public:
  AUTHORED(PrinterPaperActivity, MovableActivity, printerController, paperController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  const Asset<Picture>& Print() const { return paperController->GetSprite(); }

 private:
  void OnCreated() override;

  Ref<PrinterController> printerController;
  Ref<PrinterPaperController> paperController;
  bool _goingBackFromFrame = false;
};

// A frame on the wall shows the print it is given; the paper goes back to the printer.
class PhotoFrameTaker : public ActivityTaker {
 public:
  AUTHORED(PhotoFrameTaker, ActivityTaker, imageController);

  void Action(Ref<Activity> target) override;

 private:
  Ref<FrameImageController> imageController;
};

}  // namespace Location::DanceClub
