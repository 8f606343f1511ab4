/*
 * Tips a bottle while it is carried and switches its second collider along with the first.
 */
#include "minigames/water/icecream/parts.h"

#include "engine/animation/tween/tween.h"

namespace IceCream {

REGISTER(AAssemblyPart);
REGISTER(CornAssemblyPart);
REGISTER(IceBallAssemblyPart);
REGISTER(SprinkleAssemblyPart);
REGISTER(BottleAssemblyPart);
REGISTER(AGamePartController);
REGISTER(GeneralGamePartController);
REGISTER(BottleGamePartController);

void BottleAssemblyPart::OnFirstFrame() {
  startRotation = GetNode()->LocalAngle();
  maxDistance = DistanceToGo();
}

void BottleAssemblyPart::ChekRotation() {
  if (!canRotate || GetNode()->Position().x <= 0) return;
  const float pouring = finishPosition->LocalAngle();
  // The remaining distance scales the turn: at maxDistance or farther the bottle keeps
  // startRotation, at half of it the turn is half done, and at 0 it has the pouring angle.
  GetNode()->SetLocalAngle(pouring + TurnBetween(pouring, startRotation) * Saturate(DistanceToGo() / maxDistance));
}

void BottleAssemblyPart::BackRotation() {
  // Cleared first, or a further drag step could set the angle against the tween.
  canRotate = false;
  Tween::RotateLocal(GetNode(), startRotation, rotationSpeed);
}

void BottleGamePartController::DisablePart() {
  Super::DisablePart();
  triggerCollider->SetEnabled(false);
}

void BottleGamePartController::EnablePart() {
  Super::EnablePart();
  triggerCollider->SetEnabled(true);
}

}  // namespace IceCream
