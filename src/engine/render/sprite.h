// A sprite shows a picture in the world, with the picture's pivot on the node.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Sprite : public Drawable {
 public:
  AUTHORED(Sprite, Drawable, picture, flip_x, flip_y, fit, size);

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  Asset<Picture> picture;
  bool flip_x = false, flip_y = false;  // about the pivot
  Fit fit = Fit::Stretched;
  Vec2 size;  // in units; left at 0 it is the picture's

 private:
  Rect Area() const;
};

}  // namespace engine
