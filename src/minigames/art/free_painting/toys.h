// Toy painting: before the painting, a carousel of toys to choose from, two arrows that slide the shown toy out and
// the next one in, and a confirm button. While the child is idle a finger points at the arrows, then at confirm,
// and once painting has begun it traces a stroke over the toy.
#pragma once

#include "engine/animation/tween/tween.h"
#include "gameflow/finger/idle_hint.h"
#include "toolkit/components/single_sound.h"
#include "toolkit/patterns/coroutine_runner.h"
#include "toolkit/pointer/touch_activity.h"

namespace engine {
class Button;
}  // namespace engine

class PanelMover;

namespace FreePainting {

// Each toy has a child "Paint" under which its paint lies, inside the toy's mask.
class ToyController : public Component {
 public:
  AUTHORED(ToyController, Component, leftButton, rightButton, leftHidePoint, showPoint, rightHidePoint, toys, moveTime,
           panelMover, singleSoundComponent, changeToySound);
  BINDABLE(ShowButtons, HideButtons, LeftButtonPressed, RightButtonPressed);

  void ShowButtons();
  void HideButtons();
  void Move(Ref<Node> toy, Ref<Node> target, Callback<> done = {});
  void LeftButtonPressed() { Step(leftHidePoint, rightHidePoint); }
  void RightButtonPressed() { Step(rightHidePoint, leftHidePoint); }

  Ref<Node> CurrentToy() const { return _currentToy; }
  Ref<Node> CurrentPaintHolder() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  // The shown toy leaves for `out`, and the next one comes in from `in`.
  void Step(Ref<Node> out, Ref<Node> in);

  Ref<Button> leftButton, rightButton;
  Ref<PanelMover> _leftButton, _rightButton;
  Ref<Node> leftHidePoint, showPoint, rightHidePoint;
  std::vector<Ref<Node>> toys;
  Ref<Node> _currentToy;
  float moveTime = 0.5f;
  Ref<PanelMover> panelMover;
  Ref<ConeGame::SingleSound> singleSoundComponent;
  Asset<engine::Sound> changeToySound;
};

class ToyPaintingHelper : public QEL_Tutorials::IdleFingerHint {
 public:
  AUTHORED(ToyPaintingHelper, QEL_Tutorials::IdleFingerHint, confirmButton, selectToyButtons, helpDrawPath);
  BINDABLE(ConfirmButtonShown, StartHelpDraw, StartHelp, StopHelp, ResetHelp);

  void ConfirmButtonShown() { _helpButtonIsShown = true; }
  void StartHelpDraw();
  void StopHelp() override;
  void HelpSelectToy();
  void HelpConfirmButton();
  void HelpDraw();

  bool IsDrawing() const { return _drawing; }

 private:
  void OnFirstFrame() override { StartHelp(); }
  // Once a toy is being painted, only how to paint.
  void Help() override { _drawing ? HelpDraw() : HelpSelectToy(); }
  void ShowFingerAt(Ref<Node> target);

  Ref<Node> confirmButton;
  std::vector<Ref<Node>> selectToyButtons;
  std::vector<Ref<Node>> helpDrawPath;
  Tween _helpDrawTween;
  bool _helpButtonIsShown = false;
  bool _drawing = false;
};

}  // namespace FreePainting
