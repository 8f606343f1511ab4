/*
 * Turns the brush's contact with the paper into dabs and bakes them into the paper's picture.
 * PaintingCanvasController passes trigger events to PaintProcessController, which drives the dab
 * process and the colour mixer side by side through start, step and finish. Dabs gather in a
 * holder under LinesParent until Save captures them and Clean removes them. No stroke starts until
 * the first frame has set up the process and setColorVariant has fired.
 */
#include "minigames/art/color_mix/painting.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/color_mix/color_mixer.h"

namespace ColorMix {
namespace {

constexpr int kMaxDabs = 100;
constexpr int kFullTurn = 360;
constexpr std::string_view kHolder = "Holder";

}  // namespace

REGISTER(APaintProcess);
REGISTER(Paints);
REGISTER(CanvasSaverController);
REGISTER(PaintProcessController);
REGISTER(PaintingCanvasController);

void Paints::Init(Ref<Node> parent, Ref<IInstrumentController> instrument) {
  drawHolderParent = parent;
  instrumentController = instrument;
  sprayPrefab = FindTemplate(kDab);
  // Init replaces whatever maxCount was authored.
  maxCount = kMaxDabs;
  paintingPoint = instrumentController ? instrumentController->GetPaintingPoint() : nullptr;
}

void Paints::StartProcess() {
  if (!instrumentController) return Log::Error("Instrument is null!!!");
  startActionOn = instrumentController->IsMovementStarted();
}

void Paints::Process() {
  if (!instrumentController || !instrumentController->IsMovementStarted() || !startActionOn || !sprayPrefab ||
      !paintingPoint) {
    return;
  }
  // A holder that is being cleared away takes no more.
  if (!drawHolder || !drawHolder->IsSelfActive()) {
    // Clean deactivates the old holder as it destroys it, so the next dab finds it inactive and
    // starts a new one under the same parent.
    drawHolder = Node::Create(std::string(kHolder), drawHolderParent);
    drawHolder->SetLayer(drawHolderParent->GetLayer());
    startActionOn = true;
  }
  const Ref<Node> dab = MakeCopyAt(sprayPrefab, paintingPoint->Position(), drawHolder);
  const Ref<Sprite> sprite = dab->Get<Sprite>();
  if (!sprite) return dab->Destroy();
  // The order climbs with each dab and is not set back at a bake, so a new dab is drawn above
  // those still lying on the paper.
  ++order;
  dab->SetLayer(drawHolder->GetLayer());
  dab->SetAngle(static_cast<float>(Random::Int(0, kFullTurn)));
  sprite->color = color;
  sprite->order = order;
  thisSpray = sprite;
  ++counter;
}

void Paints::FinishProcess(Callback<> callback) {
  startActionOn = false;
  // Short strokes add up: 60 dabs and then 50 make 110, so the second stroke ends in the callback.
  // The limit is tested only here, so a single long stroke can run past it.
  if (counter < maxCount) return;
  counter = 0;
  callback();
}

void CanvasSaverController::OnCreated() {
  startCameraPosition = renderCamera->GetNode()->Position();
  startCameraSize = renderCamera->half_height;
}

void CanvasSaverController::SaveCanvas() {
  const Asset<Picture>& paper = paintingCanvas->picture;
  if (!paper) return;
  const Vec3 over = paintingCanvas->GetNode()->Position();
  const Ref<Node> camera = renderCamera->GetNode();
  camera->SetPosition(Vec3(over.x, over.y, startCameraPosition.z));
  // The view is made exactly as high as the paper, and the capture below has the paper's size in
  // pixels, so the picture keeps its scale from bake to bake. A paper 6 units high needs a
  // half_height of 3.
  renderCamera->half_height = paper->Size().y * 0.5f;
  const IVec2 size(paper->Size() * kPixelsPerUnit);
  // The capture itself becomes the paper: a trip through a picture file would give back the same pixels, slower
  // than a frame.
  paintingCanvas->picture = Picture::Of(renderCamera->Capture(size), {0.5f, 0.5f}, kPixelsPerUnit);
  renderCamera->half_height = startCameraSize;
  camera->SetPosition(startCameraPosition);
}

void PaintProcessController::OnFirstFrame() {
  // The instrument goes first, because SetProcess hands it to Init. A process that was given none
  // has no painting point and leaves no dabs.
  SetInstrument();
  SetProcess(0);
  canPaint = true;
}

void PaintProcessController::OnEnabled() {
  colorMixerProcessor->colorMixed.Add(this, &PaintProcessController::SetProcessColor);
  ColorsItem::setColorVariant.Add(this, [this] { canBlending = true; });
  BrushMover::stopDrag.Add(this, &PaintProcessController::Save);
}

void PaintProcessController::OnDisabled() {
  if (colorMixerProcessor) colorMixerProcessor->colorMixed.Remove(this);
  ColorsItem::setColorVariant.Remove(this);
  BrushMover::stopDrag.Remove(this);
}

void PaintProcessController::SetProcess(int index) {
  if (index == 0) process = std::make_shared<Paints>();
  if (process) process->Init(LinesParent, instrumentController);
}

void PaintProcessController::SetProcessColor(Color color) {
  if (process) process->SetColor(color);
}

void PaintProcessController::StartPainting() {
  if (!canPaint || !canBlending || !process) return;
  paintStarted = true;
  process->StartProcess();
  colorMixerProcessor->StartBlending();
}

void PaintProcessController::Painting() {
  if (!paintStarted) return;
  process->Process();
  colorMixerProcessor->Blending(kPhysicsStep);
}

void PaintProcessController::FinishPainting() {
  paintStarted = false;
  if (process) process->FinishProcess({this, &PaintProcessController::Save});
  colorMixerProcessor->FinishBlending();
}

void PaintProcessController::Save() {
  // The capture has to come before Clean, or the dabs would be gone before they reached the
  // picture.
  saverController->SaveCanvas();
  Clean();
}

void PaintProcessController::Clean() {
  // This is a copy of the child list, so it still tells after the loop whether there was anything
  // to clear. With nothing painted, canvasCleaned stays silent.
  const std::vector<Ref<Node>> lines = LinesParent->Children();
  for (const Ref<Node>& line : lines) {
    line->Deactivate();
    line->Destroy();
  }
  if (!lines.empty()) canvasCleaned();
}

void PaintingCanvasController::OnDisabled() { playingSound.Stop(); }

void PaintingCanvasController::OnTriggerEnter(Ref<Collider> other) {
  if (!BrushColorController::InHand(other) || !_brush.Enter(other)) return;
  paintProcessController->StartPainting();
  // A stroke ends only the step at tutorialIndex, so painting during another step does not skip
  // it.
  if (tutorialBase && tutorialBase->IsTutorialActive() && tutorialBase->CurrentStepIndex() == tutorialIndex) {
    tutorialBase->NextStep();
  }
  // OnTriggerExit pauses the loop instead of stopping it, so a brush that returns can resume the
  // same sound rather than start a second one.
  if (playingSound.IsPlaying()) {
    playingSound.Pause(false);
  } else {
    playingSound = AudioController::PlaySound("SFX_drawing_loop", StreamGroup::FX, 1, true);
  }
}

void PaintingCanvasController::OnTriggerStay(Ref<Collider> other) {
  if (_brush.Leads(other)) paintProcessController->Painting();
}

void PaintingCanvasController::OnTriggerExit(Ref<Collider> other) {
  if (!_brush.Exit(other)) return;
  paintProcessController->FinishPainting();
  playingSound.Pause(true);
}

}  // namespace ColorMix
