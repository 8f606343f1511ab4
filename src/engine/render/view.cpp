#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

constexpr float kOverlayDepth = 1e6f;

bool IsMeantFor(const Drawable& drawable, const Camera* camera) {
  if (drawable.IsOverlay()) return !camera;
  if (!camera) return false;
  if (const Ref<Camera> own = drawable.OwnCamera()) return own.Get() == camera;
  return camera->layers.Contains(drawable.RawNode().GetLayer());
}

}  // namespace

View View::OfOverlays(IVec2 screen_size) {
  View view{.viewport = {{0, 0}, screen_size}};
  view.projection[0].x = 2.f / screen_size.x;
  view.projection[1].y = 2.f / screen_size.y;
  view.projection[2].z = 1 / kOverlayDepth;
  view.projection[3] = {-1, -1, 0, 1};
  return view;
}

bool View::Shows(const Drawable& drawable) const {
  if (!IsMeantFor(drawable, camera)) return false;
  const Mat4& transform = drawable.DrawTransform();
  const Rect bounds = drawable.LocalBounds();
  const Vec2 middle = bounds.Center(), half = bounds.Size() / 2.f;
  const Vec4 center = projection * (transform[0] * middle.x + transform[1] * middle.y + transform[3]);
  const Vec4 across = projection * (transform[0] * half.x), up = projection * (transform[1] * half.y);
  // It is out of view when even its innermost corner is beyond one of the sides.
  const auto reaches = [&](float side) {
    const auto inwards = [side](Vec4 p) { return p.w + side * Vec2(p); };
    const Vec2 innermost = inwards(center) + glm::abs(inwards(across)) + glm::abs(inwards(up));
    return innermost.x >= 0 && innermost.y >= 0;
  };
  return reaches(1) && reaches(-1);
}

}  // namespace engine
