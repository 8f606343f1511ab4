// The easel's canvas and the brushes that paint it. The first brush start after the still life has changed has the
// still-life camera take a photo, which the canvas then reveals under every stroke. The player's brush paints where
// its tip is drawn, right of the finger; the doll's brush is a tip that a clip sweeps across the canvas.
#pragma once

#include "clubs/draw/painting/painting_texture.h"
#include "engine/animation/clips/clip_player.h"
#include "engine/physics/contact.h"
#include "hub/items/activity.h"
#include "hub/items/movable_activity.h"
#include "media/audio/audio_handler.h"
#include "toolkit/capture/screenshots.h"

namespace Location::DrawClub {

class PaintingProcessController : public Component {
 public:
  AUTHORED(PaintingProcessController, Component, printScreenSaverController, transparentTextureController,
           targetPaintingTexture);

  // Takes a new photo if the still life has changed since the last, and lets the brushes paint.
  void InitProcess();
  void FinishProcess() { canPaint = false; }
  void ResetProcess() { processInitialized = false; }  // the photo is stale
  void DollPaintingProcess(Vec3 pos);

  bool CanPaint() const { return canPaint; }
  void SetCanPaint(bool can) { canPaint = can; }
  bool PaintStarted() const { return paintStarted; }
  void SetPaintStarted(bool started) { paintStarted = started; }
  bool ProcessInitialized() const { return processInitialized; }

  Ref<PrintScreenSaverController> printScreenSaverController;
  Ref<TransparentTextureController> transparentTextureController;
  Ref<PaintingTexture> targetPaintingTexture;

 private:
  void OnLateFrame() override;

  bool canPaint = false, paintStarted = false, processInitialized = false;
  std::unique_ptr<IPaintProcess> process;
};

// The doll's brush: a tip that its clip moves over the canvas ("Play") or keeps beside it ("Idle").
class DollTransparentBrush : public Component {
 public:
  AUTHORED(DollTransparentBrush, Component, paintingProcessController, animator);

  void PlayBrush(bool play);
  bool IsPainting() const { return paintingStarted; }

  Event<> startMovement, stopMovement;
  Ref<PaintingProcessController> paintingProcessController;
  Ref<ClipPlayer> animator;

 private:
  void OnFrame() override;

  bool paintingStarted = false;
};

// The player's brush.
class PaintingBrushActivity : public MovableActivity {
 public:
  AUTHORED(PaintingBrushActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;

  Event<> startMovement, stopMovement;
};

// Paper and a pencil, which a doll shows as her props while she has them.
class PencilBrushActivity : public MovableActivity {
 public:
  AUTHORED(PencilBrushActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

// The canvas. A brush's tip (a collider tagged "WorkSpace") over it paints, and sounds; a tap on it rustles.
class PaintingCanvasActivity : public StationaryActivity, public ContactListener {
 public:
  AUTHORED(PaintingCanvasActivity, StationaryActivity, paintingProcessController, playerBrushController,
           dollBrushController);

  static constexpr std::string_view kTip = "WorkSpace";
  static constexpr char kTapSound[] = "SFX_take_poster";  // the paper rustles under her finger

  Ref<PaintingProcessController> paintingProcessController;
  Ref<PaintingBrushActivity> playerBrushController;
  Ref<DollTransparentBrush> dollBrushController;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTouchUp() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  void OnBrush_startMovement() { paintingProcessController->InitProcess(); }
  void OnBrush_stopMovement() { paintingProcessController->SetCanPaint(false); }
  void OnStillLifeChanged() { paintingProcessController->ResetProcess(); }

  // Each tip's sound, so that one tip leaving stops only its own.
  std::vector<std::pair<Ref<Collider>, AudioHandler>> _brushSounds;
};

}  // namespace Location::DrawClub
