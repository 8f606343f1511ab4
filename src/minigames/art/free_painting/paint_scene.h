// Free painting: every finger that lands on the paper makes an item of its own (a line, a line of pictures, a spray
// or, from the stickers panel, a sticker), so that several fingers paint at once. Undo takes back the newest item
// still shown, again and again; the done button, shown once a stroke has ended, pays and opens the panel.
#pragma once

#include "gameflow/win_panels/confirm_button.h"
#include "media/audio/playing_sound.h"
#include "minigames/art/free_painting/instruments.h"
#include "minigames/art/free_painting/palettes.h"
#include "model/scenes.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

class PanelMover;

namespace FreePainting {

class ToyController;

// Every item takes the next drawing layer, five above the last.
class SortingOrderController : public Component {
 public:
  AUTHORED(SortingOrderController, Component, currentLayer);

  static inline Ref<SortingOrderController> instance;

  int GetAndIncrementLayer() { return currentLayer += 5; }

  int currentLayer = 0;

 private:
  void OnCreated() override { instance = this; }
};

// Starts an item for every finger that lands on the paper while the painter is on, and keeps every item made.
class PaintController : public Component {
 public:
  AUTHORED(PaintController, Component, paintBrushSound, paintSpraySound, drawItemHolder, drawingCanvasCollider,
           paintCamera, isPainterEnabled);
  BINDABLE(SetEnableDisablePainter, UndoLastAction);

  static inline Ref<PaintController> instance;

  void SetEnableDisablePainter(bool enable);
  int GetDrawedCount() const { return int(list_UsedInstrumetns.size()); }
  void UndoLastAction();
  void StartDraw(Vec2 worldPos, int fingerId);

  int CountStickers() const { return countStickers; }
  void SetCountStickers(int count) { countStickers = count; }
  const std::vector<Ref<PaintingInstrumentBase>>& Items() const { return list_UsedInstrumetns; }
  Ref<PaintingInstrumentBase> Newest() const { return painting; }
  bool IsPainterEnabled() const { return isPainterEnabled; }
  void SetDrawItemHolder(Ref<Node> holder) { drawItemHolder = holder; }
  const PlayingSound& LoopSound() const { return _loopDrawPlayingSound; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnStickerCreated(Ref<PaintingInstrumentBase> sticker);
  void Record(Ref<PaintingInstrumentBase> item);
  void StartDrawSound();
  void StopDrawSound();

  Asset<engine::Sound> paintBrushSound, paintSpraySound;
  Ref<Node> drawItemHolder;
  Ref<Collider> drawingCanvasCollider;
  Ref<Camera> paintCamera, targetCamera;
  bool isPainterEnabled = true;
  std::vector<Ref<PaintingInstrumentBase>> list_UsedInstrumetns;  // oldest first; undone ones stay, hidden
  Ref<PaintingInstrumentBase> painting;
  int countStickers = 0;
  PlayingSound _loopDrawPlayingSound;
};

// The panels of the painting, by number: 0 sizes, 1 colours, 2 stickers, 3 instruments, 4 undo.
class UIController : public Component {
 public:
  AUTHORED(UIController, Component, sizePanel, colorPanel, stickersPanel, instrumentPanel, cancel);
  BINDABLE(ShowPanel, HideAllPanels, ShowPaintingMechanics, ShowStickersMechanics);

  void ShowPanel(int index);
  void HideAllPanels();
  void ShowPaintingMechanics();
  void ShowStickersMechanics();

 private:
  Ref<PanelMover> Panel(int index) const;

  Ref<PanelMover> sizePanel, colorPanel, stickersPanel, instrumentPanel, cancel;
};

class MainPaintSceneController : public Component {
 public:
  AUTHORED(MainPaintSceneController, Component, paintController, uiController, confirmButton, confirmSelectedToyButton,
           toyController, backToScene, isUseDefaultScene, playStartSound);
  BINDABLE(ActivatePaint, PaintButtonFinish, CompleteScene);

  static constexpr int kFewItemsReward = 10, kManyItemsReward = 30, kManyItems = 20, kEventReward = 20;

  void ActivatePaint();
  void PaintButtonFinish();
  // Once a visit.
  void CompleteScene();

  Scenes PreviousScene() const { return _previousScene; }
  bool IsCompleted() const { return _completed; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void StrokeEnded(Vec2) { confirmButton->Show(); }

  Ref<PaintController> paintController;
  Ref<UIController> uiController;
  Ref<Game::Scripts::Components::ConfirmButton> confirmButton;
  Ref<Button> confirmSelectedToyButton;
  Ref<ToyController> toyController;
  Scenes backToScene = Scenes::DrawClubLocation;
  bool isUseDefaultScene = true;
  bool playStartSound = true;
  Scenes _previousScene = Scenes::Map;
  bool _completed = false;
};

}  // namespace FreePainting
