/*
 * Places the picture's rectangle around its pivot: Draw passes it on with flips still in it, and
 * LocalBounds sorts the corners first.
 */
#include "engine/render/sprite.h"

namespace engine {

REGISTER(Sprite);

Rect Sprite::LocalBounds() const {
  if (!picture) return {};
  const Rect area = Area();
  return {glm::min(area.min, area.max), glm::max(area.min, area.max)};
}

void Sprite::Draw(Batch& batch) {
  if (picture) batch.Add(*picture, Area(), kWhite, fit);
}

// Flipping swaps the corners.
Rect Sprite::Area() const {
  // Reads the picture without a check, so callers test it first.
  const Vec2 extent = (size == Vec2() ? picture->Size() : size) * Vec2(flip_x ? -1 : 1, flip_y ? -1 : 1);
  return {-picture->Pivot() * extent, (1.f - picture->Pivot()) * extent};
}

}  // namespace engine
