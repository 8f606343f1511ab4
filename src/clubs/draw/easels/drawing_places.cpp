/*
 * Runs a turn at either easel as one coroutine: StartGame begins Draw, which finds the tool, lets
 * the place take it up, waits, and ends in FinalActions. The places differ only in the tool, the
 * pose, the length and what moves while she draws. A wished turn leaves the coroutine early, and
 * the bar carries it on.
 */
#include "clubs/draw/easels/drawing_places.h"

#include "engine/physics/collider.h"
#include "hub/location/personage/personage.h"

namespace Location::DrawClub {

REGISTER(DrawingPlace);
REGISTER(BrushDrawingPlaceController);
REGISTER(PencilDrawingPlaceController);

void DrawingPlace::StartGame() {
  if (TargetPlayer()) Play(Draw(TargetPlayer()));
}

Routine DrawingPlace::Draw(Doll painter) {
  Activate(false);
  const Ref<Activity> tool = ToolOf(painter);
  // Without it she stays, busy, until she is taken off.
  if (!tool) co_return;
  TakeUp(painter, tool);
  painter->AnimationController()->PropsOneAnimation(_drawing.tool, 0, /*loop=*/true, _drawing.pose);
  StartDrawing();
  // Asked only after the animation has begun, because the brush easel takes its length from the
  // doll's animation controller.
  const float seconds = DrawingSeconds(painter);
  // For the pencil the bar gets 5 + 5 = 10 seconds, against a plain wait of 5. Without this
  // return, the plain wait would end a wished turn before its bar was full.
  if (FillWishIndicators(seconds + _drawing.wished_extra, /*breaks_place=*/true)) co_return;
  co_await Seconds(seconds);
  FinalActions();
}

void DrawingPlace::FinalActions() {
  // The dolls are noted before ClearPlayers empties the place, since they are still to be made
  // glad afterwards.
  const Dolls painters = Seated();
  StopGame();
  StopDrawing();
  ClearPlayers();
  for (const Doll& painter : painters) Rejoice(painter);
  Close();
}

void DrawingPlace::ReloadPlaying() {
  SoloGamePlace::ReloadPlaying();
  StopDrawing();
}

void BrushDrawingPlaceController::TakeUp(Doll doll, Ref<Activity> brush) {
  // She holds the brush as her prop; what the canvas sees move is the easel's own tip.
  EnableAllColliders(brush->GetNode(), false);
  ShowImages(brush->GetNode(), false);
  doll->PropsController()->SetProps(ActivityType::PAINTING_BRUSH, 0);
}

float BrushDrawingPlaceController::DrawingSeconds(Doll doll) const {
  return doll->AnimationController()->GetAnimationDuration();
}

void BrushDrawingPlaceController::StopDrawing() {
  // ReloadPlaying can come when nothing is being painted, so the brush is stopped only if it runs.
  if (dollBrush->IsPainting()) dollBrush->PlayBrush(false);
}

void PencilDrawingPlaceController::OnEnabled() {
  DrawingPlace::OnEnabled();
  Listen(PersonageActivity::onSetOnTaker, [this](TakerType kind, Ref<Node>) {
    // The event tells of dolls set on other kinds of place too, so the hint goes only for the
    // pencil desk.
    if (kind == TakerType::PAPER_PENCIL_PLACE) playerPositionHint->Deactivate();
  });
}

Ref<Activity> PencilDrawingPlaceController::ToolOf(Doll doll) const {
  const Ref<Activity> first = doll->TakerComponent()->TryToFindActivity();
  return first && first->activityType == ActivityType::PAPER_PENCIL ? first : nullptr;
}

void PencilDrawingPlaceController::TakeUp(Doll doll, Ref<Activity> pencil) {
  playerPositionHint->Deactivate();
  pencil->EnableCollider(false);
  doll->PropsController()->SetProps(ActivityType::PAPER_PENCIL, 1);
}

}  // namespace Location::DrawClub
