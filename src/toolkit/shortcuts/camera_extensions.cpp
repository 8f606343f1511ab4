/*
 * Answers what a camera sees by converting between world, screen and viewport coordinates, and
 * limits the part of the screen that it draws.
 */
#include "toolkit/shortcuts/camera_extensions.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Game::Scripts::Extensions::CameraExtensions {
namespace {

// In viewport fractions, where 1 is the full width or height.
const Rect kWholeView{{0, 0}, {1, 1}};

}  // namespace

bool IsVector2InCameraView(Ref<Camera> camera, Vec2 point) {
  return kWholeView.Contains(camera->WorldToViewport(WithZ(point)));
}

bool IsRectFullyInCameraView(Ref<Camera> camera, const Rect& rect) {
  // With a view from -5 to 5 across, a rect from 4 to 8 passes on that axis and one from 5 to 8
  // does not; both axes must pass.
  const Rect view = Rect::Around(camera->GetNode()->Position(), GetCameraSize(camera));
  return glm::all(glm::greaterThan(rect.max, view.min)) && glm::all(glm::lessThan(rect.min, view.max));
}

std::vector<CastHit> GetRaycastHits2DMousePosition(Ref<Camera> camera) {
  return Physics::CastRay(camera->ScreenToWorld(Input::Pointer()), {});
}

void SetScissorRect(Ref<Camera> camera, const Rect& part) {
  camera->viewport = kWholeView;
  // Cut to the view: a part from -0.2 to 0.5 becomes 0 to 0.5.
  camera->scissor = {glm::max(part.min, kWholeView.min), glm::min(part.max, kWholeView.max)};
}

}  // namespace Game::Scripts::Extensions::CameraExtensions

float Game::Scripts::Utils::ScreenUtils::GetCurrentAspect() { return Screen::Aspect(); }
