/*
 * Turns fingers on the paper into items, keeps them for undo and the reward, and runs the scene
 * around them. PaintController polls the touches: a landing finger gets a copy of the chosen
 * instrument, and from then on that item's own holder follows the finger. Stickers arrive by event
 * instead and join the same list through Record. MainPaintSceneController switches the painter on
 * and off, has UIController bring in the panels, shows the confirm button when a finger lifts, and
 * pays out once.
 */
#include "minigames/art/free_painting/paint_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "minigames/art/free_painting/stickers.h"
#include "minigames/art/free_painting/toys.h"
#include "toolkit/widgets/panels.h"

namespace FreePainting {

REGISTER(SortingOrderController);
REGISTER(PaintController);
REGISTER(UIController);
REGISTER(MainPaintSceneController);

void PaintController::OnCreated() {
  instance = this;
  targetCamera = Camera::Main();
  StickersController::onStickerCreated.Add(this, &PaintController::OnStickerCreated);
}

void PaintController::OnDestroyed() {
  StickersController::onStickerCreated.Remove(this);
  StopDrawSound();
}

void PaintController::SetEnableDisablePainter(bool enable) {
  isPainterEnabled = enable;
  if (drawingCanvasCollider) drawingCanvasCollider->SetEnabled(enable);
}

void PaintController::OnFrame() {
  // While the painter is off no touch starts an item, and the loop is paused again here should it
  // still be running.
  if (!isPainterEnabled) {
    StopDrawSound();
    return;
  }
  // Moves are left to the TouchHolder given to each item in StartDraw; this loop needs just the
  // landing and the lift.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == Touch::Phase::Began) {
      StartDraw(targetCamera->ScreenToWorld(touch.position), touch.finger);
    } else if (touch.phase == Touch::Phase::Ended) {
      StopDrawSound();
    }
  }
}

void PaintController::StartDraw(Vec2 worldPos, int fingerId) {
  const Ref<PaintingInstrumentCreator> creator = InstrumentController::currentPaintingInstrumentCreator;
  // A finger off the paper, or one that lands before an instrument is chosen, leaves nothing
  // behind and starts no sound.
  if (!DrawArea::CheckIsInArea(worldPos) || !creator) return;
  const Ref<PaintingInstrumentBase> item = creator->CreatePaintingInstrument();
  StartDrawSound();
  // The holder is added per copy and told its finger number, so two items painted at once don't
  // follow each other's finger.
  const Ref<TouchHolder> holder = item->GetNode()->Add<TouchHolder>();
  holder->SetCamera(paintCamera);
  item->SetTouchHolder(holder);
  holder->SetTouchNumber(fingerId);
  item->GetNode()->SetParent(drawItemHolder);
  // Colour, picture and size are read from the palettes' published choices at this moment; a later
  // tap on a palette leaves this item alone.
  item->SetColor(ColorController::currentColor);
  item->SetSprite(ColorController::currentSprite);
  item->SetSize(SizeController::currentSize);
  item->TouchPhaseBegan();
  Record(item);
}

void PaintController::OnStickerCreated(Ref<PaintingInstrumentBase> sticker) { Record(sticker); }

// Every item is kept, so that undo can go back as far as the child likes and the reward can count them all.
void PaintController::Record(Ref<PaintingInstrumentBase> item) {
  // With currentLayer at 0 the first item is put at 5 and the next at 10, so newer items lie above
  // older ones. Without a SortingOrderController the item keeps the order it came with.
  if (SortingOrderController::instance) item->SetSortingOrder(SortingOrderController::instance->GetAndIncrementLayer());
  list_UsedInstrumetns.push_back(item);
  painting = item;
}

void PaintController::StartDrawSound() {
  const Ref<PaintingInstrumentCreator> creator = InstrumentController::currentPaintingInstrumentCreator;
  if (!paintBrushSound || !creator) return;
  const Asset<engine::Sound>& clip = creator->brushType == BrushType::Spray ? paintSpraySound : paintBrushSound;
  // The loop has three cases: already sounding with the right clip, which is left alone; the right
  // clip but paused, which resumes where it stopped; and anything else, which starts afresh. A
  // paused loop still counts as playing here, and the second case relies on that.
  if (_loopDrawPlayingSound.IsPlaying() && !_loopDrawPlayingSound.IsPaused() && _loopDrawPlayingSound.Clip() == clip)
    return;
  if (_loopDrawPlayingSound.IsPlaying() && _loopDrawPlayingSound.Clip() == clip) {
    _loopDrawPlayingSound.Pause(false);
    return;
  }
  // The loop of the other instrument would otherwise wait, paused, for the rest of the scene.
  _loopDrawPlayingSound.Stop();
  _loopDrawPlayingSound = AudioController::PlaySound(clip, StreamGroup::FX, 1, true);
}

void PaintController::StopDrawSound() {
  // Pausing rather than stopping lets the next stroke pick up the same loop in StartDrawSound.
  if (_loopDrawPlayingSound.IsPlaying() && !_loopDrawPlayingSound.IsPaused()) _loopDrawPlayingSound.Pause(true);
}

void PaintController::UndoLastAction() {
  // The search runs from the newest item back and skips those already undone. With items A, B and
  // C, where C is undone, this call takes B and the next one A; after that nothing is left and the
  // call does nothing.
  const auto last = std::ranges::find_if(list_UsedInstrumetns.rbegin(), list_UsedInstrumetns.rend(),
                                         [](const Ref<PaintingInstrumentBase>& item) { return !item->isUndoed; });
  if (last == list_UsedInstrumetns.rend()) return;
  const Ref<PaintingInstrumentBase> item = *last;
  item->SetUndo();
  const ClassInfo& type = item->Class();
  // Whatever is not exactly one of these three classes counts as a sticker. The comparison ignores
  // inheritance, which is why PaintingTiledLine is named beside its base PaintingLine; a new kind
  // of brush has to be added here too.
  if (&type != &PaintingLine::StaticClass() && &type != &PaintingSpray::StaticClass() &&
      &type != &PaintingTiledLine::StaticClass()) {
    // Frees a place under the limit that StickersController::CreateSticker checks.
    --countStickers;
  }
}

Ref<PanelMover> UIController::Panel(int index) const {
  switch (index) {
    case 0:
      return sizePanel;
    case 1:
      return colorPanel;
    case 2:
      return stickersPanel;
    case 3:
      return instrumentPanel;
    case 4:
      return cancel;
    default:
      // An unknown number gives an empty reference, which ShowPanel and HideAllPanels pass over.
      return {};
  }
}

void UIController::ShowPanel(int index) {
  if (const Ref<PanelMover> panel = Panel(index)) panel->ShowPanel();
}

void UIController::HideAllPanels() {
  // The instrument and undo panels, 3 and 4, are not hidden here.
  for (const int index : {0, 1, 2}) {
    if (const Ref<PanelMover> panel = Panel(index)) panel->HidePanel();
  }
}

void UIController::ShowPaintingMechanics() {
  HideAllPanels();
  for (const int index : {0, 1, 3, 4}) ShowPanel(index);
}

void UIController::ShowStickersMechanics() {
  HideAllPanels();
  ShowPanel(2);
}

void MainPaintSceneController::OnFirstFrame() {
  // A name that doesn't parse and an explicit None both end as Map, so the event panel in
  // CompleteScene has a real scene to be given.
  const Scenes previous = ParseEnum<Scenes>(SceneLoader::GetPreviousSceneName()).value_or(Scenes::None);
  _previousScene = previous == Scenes::None ? Scenes::Map : previous;
  if (playStartSound) {
    AudioController::Play(AudioController::Names{"zumclub_62", "zumclub_63"})
        .Group(StreamGroup::VOICE)
        .Intervals({0.5f, 0.8f})
        .Start();
  }
}

void MainPaintSceneController::OnEnabled() {
  // The event is shared by all holders, so a lift from whichever item brings up the confirm
  // button.
  TouchHolder::OnSEnded.Add(this, &MainPaintSceneController::StrokeEnded);
  if (confirmSelectedToyButton) confirmSelectedToyButton->clicked.Add(this, &MainPaintSceneController::ActivatePaint);
}

void MainPaintSceneController::OnDisabled() {
  TouchHolder::OnSEnded.Remove(this);
  if (confirmSelectedToyButton) confirmSelectedToyButton->clicked.Remove(this);
}

void MainPaintSceneController::ActivatePaint() {
  if (toyController) {
    toyController->HideButtons();
    // The chosen toy's holder is handed over before the painter goes on, so that the first stroke
    // already lands under it. Without a toy the holder set earlier stays.
    if (const Ref<Node> paint = toyController->CurrentPaintHolder()) paintController->SetDrawItemHolder(paint);
  }
  uiController->ShowPaintingMechanics();
  paintController->SetEnableDisablePainter(true);
  if (confirmSelectedToyButton) confirmSelectedToyButton->GetNode()->Deactivate();
}

void MainPaintSceneController::PaintButtonFinish() { PaintController::instance->SetEnableDisablePainter(false); }

void MainPaintSceneController::CompleteScene() {
  // The flag is set in the same step that tests it, so a second tap on the done button neither
  // pays again nor opens another panel.
  if (std::exchange(_completed, true)) return;
  paintController->SetEnableDisablePainter(false);
  if (isUseDefaultScene) {
    // The count includes undone items: 19 made give 10 diamonds, 20 give 30, even if some were
    // taken back.
    const int reward = paintController->GetDrawedCount() < kManyItems ? kFewItemsReward : kManyItemsReward;
    ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
    WinPanelFactory::CreateWinPanel<FreePaintingWinPanel>(backToScene, reward);
  } else {
    ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kEventReward);
    WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, _previousScene, kEventReward);
  }
}

}  // namespace FreePainting
