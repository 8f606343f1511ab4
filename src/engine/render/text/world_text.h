// A text among the sprites, centred on its node. Size 100 is one unit high.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text/lettering.h"

namespace engine {

class WorldText : public Drawable, public Lettering {
 public:
  AUTHORED(WorldText, Drawable, text, size, min_size, align, wrap, markup, outline, outline_color, box);

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  std::optional<Vec2> box;  // in world units; without one it takes the room it needs
};

}  // namespace engine
