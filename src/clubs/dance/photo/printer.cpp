/*
 * Carries a photo from the camera to a frame on the wall. The printer puts the photo's picture on
 * the print and slides two papers out. Dropped on a frame, the print hands over its picture and
 * goes home, and its arrival there resets the printer. printingInProcess stays true from the start
 * of printing to that reset, so there is one print at a time.
 */
#include "clubs/dance/photo/printer.h"

#include "clubs/shared/photo.h"
#include "hub/location/touch_checker.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(PhotoStandActivity);
REGISTER(FrameImageController);
REGISTER(PrinterPaperController);
REGISTER(PrinterController);
REGISTER(PrinterActivity);
REGISTER(PrinterPaperActivity);
REGISTER(PhotoFrameTaker);

void PhotoStandActivity::Action(Ref<ActivityTaker>) {
  isActive = false;  // every tap acts
  projectorController->TakePhoto();
}

// While dragged, the print must show whole, so the mask and the picture's masking go off together.
// OnEndDrag undoes all four changes.
void PrinterPaperController::OnStartDrag() {
  printerPaper->ActivateIf(false);
  simplePaper->ActivateIf(true);
  mask->ActivateIf(false);
  targetImage->masking = Masking::None;
}

void PrinterPaperController::OnEndDrag() {
  printerPaper->ActivateIf(true);
  simplePaper->ActivateIf(false);
  mask->ActivateIf(true);
  targetImage->masking = Masking::Inside;
}

void PrinterController::OnCreated() {
  // The places inside the printer are kept now, because PrinterReset needs them after the slides
  // have moved both papers.
  paperUpStartPosition = paperUp->LocalPosition();
  paperDownStartPosition = paperDown->LocalPosition();
}

void PrinterController::PrinterOn() {
  if (printingInProcess || !HasPhoto()) return;
  printingInProcess = true;
  printerFrameImage->SetImage(photoSprite->picture);
  Tween::MoveLocalY(paperUp, kPaperOut, kPrintSeconds);
  // The second paper sets off 1 second after the first and arrives at 4 seconds. Only then does
  // its collider go on, so it is not picked up half printed.
  Tween::MoveLocalY(paperDown, kPaperOut, kPrintSeconds).Delay(kSecondPartDelay).Then(this, [this] {
    paperDownActivity->EnableCollider(true);
  });
}

void PrinterController::PrinterReset() {
  paperDownActivity->EnableCollider(false);
  // Slides still running are ended before the positions are set, or they would carry the papers
  // out again.
  Tween::KillAll(paperUp);
  Tween::KillAll(paperDown);
  paperUp->SetLocalPosition(paperUpStartPosition);
  paperDown->SetLocalPosition(paperDownStartPosition);
  printingInProcess = false;
}

void PrinterActivity::Action(Ref<ActivityTaker>) {
  isActive = false;  // every tap acts
  if (!controller->HasPhoto()) {
    // Nothing to print yet: it wobbles and knocks, as a thing with no answer of its own does, and stays silent.
    TouchChecker::tapUnanswered({GetNode()});
    return;
  }
  controller->PrinterOn();
  LocationSounds::PlayTakerSound(TakerType::PRINTER_MACHINE);
}

void PrinterPaperActivity::OnCreated() {
  MovableActivity::OnCreated();
  onStartPosition.Add(this, [this] {
    // Only a return from a frame resets the printer. A print dropped elsewhere stays out and can
    // be dragged again. The exchange also clears the flag for the next trip.
    if (!std::exchange(_goingBackFromFrame, false)) return;
    printerController->PrinterReset();
    ShowImages(GetNode(), true);
  });
}

void PrinterPaperActivity::OnDragStart() {
  if (!IsTouched()) return;
  // Taken anew at each drag, since the slide has moved the paper from where it was at creation.
  startPosition = GetNode()->Position();
  MovableActivity::OnDragStart();
  paperController->OnStartDrag();
}

void PrinterPaperActivity::OnDragEnd() {
  if (!isThisObject) return;
  MovableActivity::OnDragEnd();
  paperController->OnEndDrag();
}

void PrinterPaperActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::POSTER_START_DRAG); }

void PrinterPaperActivity::Action(Ref<ActivityTaker> taker) {
  if (taker->takerType != TakerType::PHOTO_FRAME) return;
  MovableActivity::Action(taker);
  // Marks the coming return as one from a frame. The images hidden next stay hidden until the
  // paper is home and the printer is reset.
  _goingBackFromFrame = true;
  ShowImages(GetNode(), false);
  BreakAction(taker);
  LocationSounds::PlayActionSound(ActionsTypes::POSTER_PUT_ON);
}

void PrinterPaperActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker || taker->takerType != TakerType::PHOTO_FRAME) return;
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
}

void PhotoFrameTaker::Action(Ref<Activity> target) {
  if (target->activityType != ActivityType::PRINTER_PAPER) return;
  // The frame keeps the picture and not the paper, so it is free at once for another print.
  isOccuped = false;
  imageController->SetImage(target->Get<PrinterPaperActivity>()->Print());
}

}  // namespace Location::DanceClub
