// One look at the world: a camera's at a given size, or that of the overlays.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;
class Drawable;

struct View {
  const Camera* camera = nullptr;  // none for the overlays
  Mat4 projection;                 // from the world to -1..1 along each axis
  Rect viewport;                   // in whole pixels

  static View OfOverlays(IVec2 screen_size);

  // Whether the drawable is meant for this view and reaches into it.
  bool Shows(const Drawable& drawable) const;
  // Grows with the distance from the eye.
  float DepthOf(Vec3 point) const {
    return projection[0].z * point.x + projection[1].z * point.y + projection[2].z * point.z;
  }
};

}  // namespace engine
