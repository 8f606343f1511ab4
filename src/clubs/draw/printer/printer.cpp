/*
 * Turns coils and taps into printed figures. The taker passes a coil's colour to the controller,
 * the activity starts and pauses it, and the controller copies a figure from the template and
 * uncovers it. Two flags carry the state: printInProcess holds from the first start until the mask
 * is at the top, figureIn from the copy until the figure is put away. A new figure is made only
 * when both are false.
 */
#include "clubs/draw/printer/printer.h"

#include "clubs/draw/printer/figures.h"
#include "engine/scene/templates.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PrinterMachineController);
REGISTER(PrinterMachineActivity);
REGISTER(PrinterMachineTaker);

// A figure takes its colour once, in CreateFigure, so another coil put on during a paused print
// recolours the line but not the figure already begun.
void PrinterMachineController::SetColor(Color color) {
  targetColor = color;
  lineSpriteRenderer->color = color;
}

void PrinterMachineController::StartPrinting(bool enable) {
  EnableLine(enable);
  anim->Trigger(enable ? "Printing" : "Idle");
  if (enable) {
    StartPrintFigure();
    if (distanceSoundVolumeController) {
      _hum = LocationSounds::PlayActivitySound(ActivityType::_3D_PRINTER, 0, true);
      distanceSoundVolumeController->AddSound(_hum);
    }
    return;
  }
  StopPrintFigure();
  if (distanceSoundVolumeController) distanceSoundVolumeController->RemoveSound(_hum);
  LocationSounds::StopActivitySound(ActivityType::_3D_PRINTER);
}

// A paused print goes on from where the mask stopped. With a figure done and waiting, the mask is already at the top,
// and the print is over at once.
void PrinterMachineController::StartPrintFigure() {
  if (!printInProcess && !figureIn) {
    printInProcess = true;
    OnStartPrintFigure();
  }
  // The old tween goes first, so that two never move the mask. The time depends on the distance
  // left: from 0.45 to 3.45 at 5 units a second takes 0.6 seconds.
  _rising.Kill();
  _rising = Tween::MoveLocalY(mask, kMaskTop, speed).BySpeed().Ease(Ease::Linear).Then(this, [this] {
    OnFinishPrintFigure();
  });
}

void PrinterMachineController::OnStartPrintFigure() {
  // The mask still stands at the top after an earlier print; it has to go back before the rise, or
  // the new figure would be done at once.
  ResetPrinter();
  CreateFigure(printerFigureChooserController->GetTargetFigureSprite());
}

void PrinterMachineController::CreateFigure(Asset<Picture> sprite) {
  figureIn = true;
  targetFigure = MakeCopy(figureTemplate, figureHolder);
  targetFigure->GetNode()->SetLocalPosition(Vec3());
  targetFigure->InitilizeLimitPositions(positionsLimitter);
  const Ref<Sprite> look = targetFigure->Controller()->SpriteRenderer();
  look->picture = std::move(sprite);
  look->color = targetColor;
  // Only the figure in the printer is heard, and only until it is put away: moving an older one within its basket
  // frees nothing.
  const Ref<PrinterFigureActivity> figure = targetFigure;
  figure->Controller()->reposition.Add(this, [this, figure] {
    figure->Controller()->reposition.Remove(this);
    if (figure == targetFigure) OnFigureReposition();
  });
}

void PrinterMachineController::OnFinishPrintFigure() {
  // figureIn stays true, so a start while this figure waits makes no second one.
  printInProcess = false;
  _rising.Kill();
  EnableLine(false);
  anim->Trigger("Idle");
  if (targetFigure) targetFigure->EnableCollider(true);
  LocationSounds::StopActivitySound(ActivityType::_3D_PRINTER);
}

void PrinterMachineController::OnFigureReposition() {
  figureIn = false;
  targetFigure = nullptr;
}

void PrinterMachineActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  controller->StartPrinting(true);
}

void PrinterMachineActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  controller->StartPrinting(false);
}

void PrinterMachineTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  if (const auto coil = item->Get<CoilController>()) controller->SetColor(coil->GetColor());
}

void PrinterMachineTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  controller->EnableLine(false);
  // Lifting the coil only pauses a running print: printInProcess stays true, and the next start
  // goes on with the same figure.
  controller->StartPrinting(false);
}

}  // namespace Location::DrawClub
