/*
 * Carries colour from a bottle to the figure, and runs the spray. A bottle put on the machine sets
 * the liquid's colour, which goes on to the spray can and from there to the figure on the table,
 * if there is one. The can sprays while it is dragged or held by a doll, and both ways go through
 * ActivatePainting, which keeps particles, sound and figure in step.
 */
#include "clubs/draw/spray/painting_machine.h"

#include "clubs/draw/lab/bottles.h"
#include "clubs/draw/spray/painting_figure.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(PaintingSprayController);
REGISTER(PaintingSprayActivity);
REGISTER(PaintingMachineController);
REGISTER(PaintingMachineTaker);

void PaintingSprayController::OnCreated() { sprayParticle->GetNode()->Deactivate(); }

void PaintingSprayController::SetTargetColor(Color color) {
  targetColor = color;
  sprayParticle->color = color;
  // A figure already on the table changes colour at once; one put there later reads TargetColor
  // from its table.
  if (targetFigure) targetFigure->SetColor(color);
}

void PaintingSprayController::ActivatePainting(bool on) {
  _spraying = on;
  // The node is off between sprays, so it has to be activated before the particles play.
  sprayParticle->GetNode()->ActivateIf(on);
  if (on) sprayParticle->Play();
  if (targetFigure) targetFigure->ActivatePainting(on);
  on ? _hiss.Start(SoundLocationData::GeActionSound(ActionsTypes::SPRAY, 0), distanceSoundVolumeController)
     : _hiss.Stop();
}

void PaintingSprayController::AutoColoredTargetFigure(float time) {
  if (targetFigure) targetFigure->Colored(time);
}

void PaintingSprayController::BreakAutoColoredTaretFigure() {
  if (targetFigure) targetFigure->BreakColored();
}

void PaintingSprayActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  // The base call comes first, and paint starts only if this can is really the one being dragged.
  if (isThisObject) controller->ActivatePainting(true);
}

// The figure takes its paint before the can finds a place: a doll who takes it sprays on.
void PaintingSprayActivity::OnDragEnd() {
  if (!isThisObject) return;
  controller->ActivatePainting(false);
  MovableActivity::OnDragEnd();
}

void PaintingSprayActivity::Action(Ref<ActivityTaker> taker) {
  // Only a doll can take the can. While she holds it, its collider is off and it sprays without a
  // finger; BreakAction undoes each of these when it leaves her.
  if (taker->takerType != TakerType::PERSONAGE) return;
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  EnableCollider(false);
  ResetRotation();
  controller->ActivatePainting(true);
}

void PaintingSprayActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  MovableActivity::BreakAction(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = false;
  EnableCollider(true);
  controller->ActivatePainting(false);
}

void PaintingMachineController::OnCreated() {
  bottle->Deactivate();
  hint->Deactivate();
  liquidSpriteRenderer->color = targetColor;
}

void PaintingMachineController::SetColor(Color color) {
  // Raises the alpha to at least 1, so a paint of alpha 0.4 sprays opaque. The liquid in the
  // bottle below keeps the 0.4.
  targetColor = color.WithAlpha(std::max(color.a, 1.f));
  sprayController->SetTargetColor(targetColor);
  liquidSpriteRenderer->color = targetColor;
  liquidInBottleSpriteRenderer->color = color;
}

void PaintingMachineTaker::OnEnabled() {
  // The hint shows only for a bottle that is full as its drag starts, but goes off at the end of
  // any such drag.
  Listen(EmptyBottleActivity::startBottleDrag, [this](bool full) {
    if (full) controller->HintOn(true);
  });
  Listen(EmptyBottleActivity::endBottleDrag, [this] { controller->HintOn(false); });
}

void PaintingMachineTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  const auto bottle = item->Get<IBottleController>();
  const bool empty_bottle = item->activityType == ActivityType::EMPTY_BOTTLE;
  if (!empty_bottle && item->activityType != ActivityType::PAINT_BOTTLE) return;
  LocationSounds::PlayTakerSound(TakerType::PAINTER_MACHINE);
  if (!bottle || (empty_bottle && bottle->IsFull())) return;
  controller->SetColor(bottle->PaintColor());
  controller->ShowBottle(true);
}

void PaintingMachineTaker::BreakAction(Ref<Activity> item) {
  ActivityTaker::BreakAction(item);
  if (!item || (item->activityType != ActivityType::EMPTY_BOTTLE && item->activityType != ActivityType::PAINT_BOTTLE))
    return;
  // Without a bottle the machine falls back to white, which also reaches the can and the figure on
  // the table.
  controller->SetColor(kWhite);
  controller->ShowBottle(false);
}

}  // namespace Location::DrawClub
