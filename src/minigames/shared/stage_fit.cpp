/*
 * Raises the half-height once, at creation: width 10 at aspect 0.5 needs 10.
 */
#include "minigames/shared/stage_fit.h"

#include "engine/render/camera.h"

REGISTER(StageFit);

void StageFit::OnCreated() {
  const Ref<Camera> camera = Get<Camera>();
  camera->half_height = std::max(camera->half_height, width / 2 / camera->Aspect());
}
