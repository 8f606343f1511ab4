/*
 * Adds pictures, sounds, hints and sorting to the shared drag behaviour. A part's hint is hidden
 * when it is picked up, and comes back only if NeedHint is still set. Tray parts show their sprite
 * from the pick-up until the back action, while bottles stay visible and turn instead.
 */
#include "minigames/water/icecream/drag_controllers.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/sorting.h"

namespace IceCream {
namespace {

void ShowHintIfNeeded(Ref<AGamePartController> part) {
  if (part->NeedHint) part->EnableHint();
}

}  // namespace

REGISTER(TrayDragController);
REGISTER(CornDragController);
REGISTER(IceBallDragController);
REGISTER(SprinkleDragController);
REGISTER(BottleDragController);
REGISTER(IceCreamDragController);

void TrayDragController::OnBeginDragAction() {
  PlayOnce(TakingSound());
  Get<AAssemblyPart>()->EnableImage();
  Get<AGamePartController>()->DisableHint();
}

void TrayDragController::OnBackAction() {
  DragObjectController::OnBackAction();
  Get<AAssemblyPart>()->DisableImage();
}

void TrayDragController::CompleteMoveBack() { ShowHintIfNeeded(Get<AGamePartController>()); }

void BottleDragController::OnBeginDragAction() {
  PlayOnce("SFX_take_syrup");
  coll->SetEnabled(true);  // it must be able to touch the stand
  Get<BottleAssemblyPart>()->RotateForPouring();
  Get<AGamePartController>()->DisableHint();
  Get<Sprite>()->order = _dragOrder;
}

// The collider is off while the bottle turns back, so it cannot touch the stand again on the way.
// The base class's back action waits for RotationSpeed, the same time as the turn: at 0.3 it
// begins 0.3 seconds after the release.
void BottleDragController::OnBackAction() {
  const Ref<BottleAssemblyPart> bottle = Get<BottleAssemblyPart>();
  coll->SetEnabled(false);
  bottle->BackRotation();
  ShowHintIfNeeded(Get<AGamePartController>());
  Tween::After(this, bottle->RotationSpeed(), [this] {
    DragObjectController::OnBackAction();
    coll->SetEnabled(true);
    PlayOnce("SFX_put_syrup");
  });
}

void IceCreamDragController::OnBeginDragAction() { Get<SortGroup>()->sorting_layer = SortingLayer::OverDefault; }

}  // namespace IceCream
