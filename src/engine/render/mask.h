// A mask is not seen itself: the opacity of its picture decides where drawables that ask for masking appear.
// Several masks add up. One inside a sort group reaches only that group's members.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Mask : public Drawable {
 public:
  AUTHORED(Mask, Drawable, picture, size, limited, back_layer, back_order, front_layer, front_order);

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  bool Reaches(SortingLayer layer, int order_in_layer) const;

  Asset<Picture> picture;  // without one, a plain rectangle of `size`
  Vec2 size;               // in units; left at 0 it is the picture's
  // A limited mask reaches only what sorts after its back, up to and including its front.
  bool limited = false;
  SortingLayer back_layer = SortingLayer::Default, front_layer = SortingLayer::Default;
  int back_order = 0, front_order = 0;
};

}  // namespace engine
