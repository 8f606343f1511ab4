/*
 * Gives a mask its shape and tells, by layer first and then order, which drawables it reaches.
 */
#include "engine/render/mask.h"

namespace engine {

REGISTER(Mask);

Rect Mask::LocalBounds() const {
  if (!picture) return Rect::Around({}, size);
  // A pivot of (0.5, 0) and a size of 2 by 4 give (-1, 0) to (1, 4).
  return size == Vec2() ? picture->Bounds() : Rect{-picture->Pivot() * size, (1.f - picture->Pivot()) * size};
}

void Mask::Draw(Batch& batch) {
  picture ? batch.Add(*picture, LocalBounds()) : batch.AddRect(nullptr, LocalBounds(), {});
}

bool Mask::Reaches(SortingLayer layer, int order_in_layer) const {
  const std::pair place(layer, order_in_layer);
  return !limited || (place > std::pair(back_layer, back_order) && place <= std::pair(front_layer, front_order));
}

}  // namespace engine
