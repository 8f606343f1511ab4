// Finds the pictures under a point of the screen, where no collider need be: what a finger lands on as it is seen.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Sprite;

class SpritePicking {
 public:
  // The working sprites that a camera shows at a point (pixels from the bottom left), the one in front first, among
  // those that `wanted` accepts: where the picture has its drawing, not its clear margin. A tiled one fills its area.
  static std::vector<Ref<Sprite>> At(Vec2 screen, const Camera& camera, bool (*wanted)(const Sprite&) = nullptr);
};

}  // namespace engine
