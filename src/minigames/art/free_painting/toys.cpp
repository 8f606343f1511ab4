/*
 * Runs the toy carousel and the idle finger hints beside it, as two components that do not call
 * each other. The controller keeps the toy on show in _currentToy: the first frame sets it, and an
 * arrow press moves it on through Step(), which does nothing while it is unset. The helper chooses
 * its hint from two flags, one for the confirm button and one for drawing; both are set once and
 * not cleared again.
 */
#include "minigames/art/free_painting/toys.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "gameflow/flights/seen_places.h"
#include "toolkit/widgets/panels.h"

namespace FreePainting {

REGISTER(ToyController);
REGISTER(ToyPaintingHelper);

using QEL_Tutorials::FingerAnimations;

void ToyController::OnCreated() {
  if (leftButton) _leftButton = leftButton->Get<PanelMover>();
  if (rightButton) _rightButton = rightButton->Get<PanelMover>();
}

void ToyController::OnEnabled() {
  if (leftButton) leftButton->clicked.Add(this, &ToyController::RightButtonPressed);
  if (rightButton) rightButton->clicked.Add(this, &ToyController::LeftButtonPressed);
}

void ToyController::OnDisabled() {
  if (leftButton) leftButton->clicked.Remove(this);
  if (rightButton) rightButton->clicked.Remove(this);
}

void ToyController::OnFirstFrame() {
  if (toys.empty()) return;
  _currentToy = toys.front();
  // The arrows wait for the end of this first slide, so ShowButtons() goes in as the callback.
  Move(_currentToy, showPoint, {this, [this] { ShowButtons(); }});
}

void ToyController::ShowButtons() {
  if (_leftButton) _leftButton->ShowPanel();
  if (_rightButton) _rightButton->ShowPanel();
}

void ToyController::HideButtons() {
  if (_leftButton) _leftButton->HidePanel();
  if (_rightButton) _rightButton->HidePanel();
}

void ToyController::Move(Ref<Node> toy, Ref<Node> target, Callback<> done) {
  const Tween slide = Tween::MoveX(toy, target->Position().x, moveTime);
  if (done) slide.Then(std::move(done));
}

Ref<Node> ToyController::CurrentPaintHolder() const {
  return _currentToy ? _currentToy->FindChild("Paint") : Ref<Node>();
}

void ToyController::Step(Ref<Node> out, Ref<Node> in) {
  if (!_currentToy) return;
  if (panelMover) panelMover->ShowPanel();
  if (singleSoundComponent) singleSoundComponent->PlaySound(changeToySound);
  Move(_currentToy, out);
  const auto shown = std::ranges::find(toys, _currentToy);
  // Wraps to the front after the last toy, or when the shown one is not in the list: with three
  // toys the order is 0, 1, 2, 0. Both arrows go forward through the list; only the sides of
  // leaving and entering differ.
  _currentToy = shown == toys.end() || std::next(shown) == toys.end() ? toys.front() : *std::next(shown);
  const Vec3 at = _currentToy->Position();
  // Only x jumps to the entry side. The toy keeps its own height and depth, which Move() leaves
  // alone too.
  _currentToy->SetPosition(Vec3(in->Position().x, at.y, at.z));
  Move(_currentToy, showPoint);
}

void ToyPaintingHelper::StopHelp() {
  // The stroke loops forever, so nothing but a kill ends it.
  _helpDrawTween.Kill();
  IdleFingerHint::StopHelp();
}

void ToyPaintingHelper::ShowFingerAt(Ref<Node> target) {
  const Ref<QEL_Tutorials::Finger> shown = TheFinger();
  if (!shown || !target) return;
  shown->GetNode()->SetPosition(WorldPlaceOf(target));
  shown->SetAnimation(FingerAnimations::Tap, FingerAnimations::None, true);
  shown->Aim({target});
  shown->Show();
}

void ToyPaintingHelper::HelpSelectToy() {
  if (_helpButtonIsShown) {
    HelpConfirmButton();
    return;
  }
  if (!selectToyButtons.empty()) ShowFingerAt(Random::Pick(selectToyButtons));
}

void ToyPaintingHelper::HelpConfirmButton() { ShowFingerAt(confirmButton); }

void ToyPaintingHelper::StartHelpDraw() {
  // Ends a pointing hint first, so that StartHelp() begins afresh with _drawing set and Help()
  // turns to HelpDraw().
  StopHelp();
  _drawing = true;
  StartHelp();
}

void ToyPaintingHelper::HelpDraw() {
  // A stroke already under way is left to run, not begun again from its first point.
  if (_helpDrawTween.IsPlaying() || helpDrawPath.empty()) return;
  const Ref<QEL_Tutorials::Finger> shown = TheFinger();
  if (!shown) return;
  shown->Aim({helpDrawPath.front(), helpDrawPath.back()});
  shown->Show();
  shown->SetAnimation(FingerAnimations::Idle, FingerAnimations::None, true);
  shown->GetNode()->SetPosition(helpDrawPath.front()->Position());
  std::vector<Vec3> points;
  for (const Ref<Node>& point : helpDrawPath) points.push_back(point->Position());
  _helpDrawTween = Tween::Path(shown->GetNode(), std::move(points), 3, PathShape::CatmullRom)
                       .Ease(Ease::Linear)
                       .Loops(kForever, Loop::BackAndForth);
}

}  // namespace FreePainting
