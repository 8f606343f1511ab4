/*
 * Prepares the skeleton once its graphic is created, and draws its pose with only x and y scaled
 * by zoom for the canvas.
 */
#include "engine/animation/skeleton/ui_skeleton.h"

namespace engine {

REGISTER(UiSkeleton);

void UiSkeleton::OnCreated() {
  UiGraphic::OnCreated();
  Prepare();
}

void UiSkeleton::Draw(Batch& batch) {
  Mat4 enlarged;
  enlarged[0][0] = enlarged[1][1] = zoom * kPixelsPerUnit;
  batch.SetTransform(batch.Transform() * enlarged);
  DrawPose(batch);
}

Data UiSkeleton::JournalDetails() const { return Data::Map{{"node", GetNode()->Serial()}}; }

}  // namespace engine
