/*
 * Decides which drawables a view shows, first by whom they are meant for, then by testing their
 * box against the edges of the projection. The view of the overlays has no camera and measures in
 * pixels from the bottom left.
 */
#include "engine/render/view.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

constexpr float kOverlayDepth = 1e6f;

bool IsMeantFor(const Drawable& drawable, const Camera* camera) {
  if (drawable.IsOverlay()) return !camera;
  if (!camera) return false;
  // A camera of its own overrides the layers.
  if (const Ref<Camera> own = drawable.OwnCamera()) return own.Get() == camera;
  return camera->layers.Contains(drawable.RawNode().GetLayer());
}

}  // namespace

View View::OfOverlays(IVec2 screen_size) {
  View view{.viewport = {{0, 0}, screen_size}};
  // Together with the -1 in the last column, this takes x from 0..width to -1..1: at width 800,
  // 400 becomes 0.
  view.projection[0].x = 2.f / screen_size.x;
  view.projection[1].y = 2.f / screen_size.y;
  view.projection[2].z = 1 / kOverlayDepth;
  view.projection[3] = {-1, -1, 0, 1};
  return view;
}

bool View::Shows(const Drawable& drawable) const {
  if (!IsMeantFor(drawable, camera)) return false;
  const Mat4& transform = drawable.DrawTransform();
  const Box bounds = drawable.LocalBox();
  const Vec3 middle = bounds.Center(), half = bounds.Size() / 2.f;
  const Vec4 center = projection * (transform * Vec4(middle, 1));
  const std::array<Vec4, 3> reach{projection * (transform[0] * half.x), projection * (transform[1] * half.y),
                                  projection * (transform[2] * half.z)};
  // It is out of view when even its innermost corner is beyond one of the sides, or before or behind the depths shown.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.f, -1.f}) {
      const auto inwards = [&](Vec4 p) { return p.w + side * p[axis]; };
      float innermost = inwards(center);
      // The projection is linear, so adding the absolute reach along each box axis finds the
      // innermost corner without visiting all eight.
      for (const Vec4& along : reach) innermost += std::abs(inwards(along));
      if (innermost < 0) return false;
    }
  }
  return true;
}

}  // namespace engine
