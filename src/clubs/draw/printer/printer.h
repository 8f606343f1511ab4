// The 3D printer. A coil of filament put on it gives the colour; the chooser beside it shows one design at a time and
// turns to the next on each tap; a tap on the printer prints the design in the colour, as a mask rises over the new
// figure. Once the figure has been put into the cupboard or a basket, the next can be printed. Nothing is kept.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/render/sprite.h"
#include "hub/items/shelves.h"
#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/audio_handler.h"

namespace Location::DrawClub {

class PrinterFigureActivity;
class PrinterFigureChooserController;

class PrinterMachineController : public Component {
 public:
  AUTHORED(PrinterMachineController, Component, distanceSoundVolumeController, printerFigureChooserController, anim,
           line, lineSpriteRenderer, mask, figureTemplate, figureHolder, speed);

  static constexpr float kMaskTop = 3.45f;  // local: the figure is wholly uncovered

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { positionsLimitter = limitter; }
  void EnableLine(bool enable) { line->ActivateIf(enable); }
  // The colour of the figures to come, which the line shows.
  void SetColor(Color color);
  // Starts or goes on printing, or pauses.
  void StartPrinting(bool enable);
  void StartPrintFigure();
  void StopPrintFigure() { _rising.Pause(); }
  void ResetPrinter() { mask->SetLocalPosition(startMaskPosition); }
  void CreateFigure(Asset<Picture> sprite);
  void OnStartPrintFigure();
  void OnFinishPrintFigure();
  void OnFigureReposition();

  Ref<PrinterFigureActivity> TargetFigure() const { return targetFigure; }
  Color TargetColor() const { return targetColor; }
  bool PrintInProcess() const { return printInProcess; }
  bool FigureIn() const { return figureIn; }

 private:
  void OnFirstFrame() override { startMaskPosition = mask->LocalPosition(); }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // none: it is silent
  Ref<PrinterFigureChooserController> printerFigureChooserController;
  Ref<ClipPlayer> anim;  // "Printing" and "Idle"
  Ref<Node> line;
  Ref<Sprite> lineSpriteRenderer;
  Ref<Node> mask;
  Ref<PrinterFigureActivity> figureTemplate;
  Ref<Node> figureHolder;
  float speed = 5;  // of the mask, units a second
  Vec3 startMaskPosition;
  Ref<PrinterFigureActivity> targetFigure;
  Color targetColor = kClear;
  bool printInProcess = false, figureIn = false;
  Ref<ILocationPositionsLimitter> positionsLimitter;
  Tween _rising;
  AudioHandler _hum;
};

// A tap prints, the next pauses.
class PrinterMachineActivity : public StationaryActivity {
 public:
  AUTHORED(PrinterMachineActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<PrinterMachineController> controller;
};

// Where the coil goes.
class PrinterMachineTaker : public ActivityTaker {
 public:
  AUTHORED(PrinterMachineTaker, ActivityTaker, controller);

  void Action(Ref<Activity> item) override;
  void BreakAction(Ref<Activity> item) override;

 private:
  Ref<PrinterMachineController> controller;
};

}  // namespace Location::DrawClub
