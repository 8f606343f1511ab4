// A picture, or plain colour, over a node's rectangle. One with borders is sliced unless told otherwise.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/fill.h"

namespace engine {

// With `inside` all of the picture shows; with `cover` none of the rectangle stays bare.
NAMED_ENUM(KeepShape, no, inside, cover);

class Image : public UiGraphic, public UiContent {
 public:
  AUTHORED(Image, UiGraphic, picture, fit, keep_shape, border_scale, fill_direction, _fill);
  BINDABLE(SetFill);

  Image() { catches = true; }

  // How much of it shows, from exactly 0 to exactly 1.
  float Fill() const { return Saturate(_fill); }
  void SetFill(float fill) { _fill = Saturate(fill); }
  Tween FillTo(float fill, float seconds);  // its target is this image

  std::optional<Vec2> NaturalSize() override;
  void Draw(Batch& batch) override;

  Asset<Picture> picture;
  std::optional<Fit> fit;
  KeepShape keep_shape = KeepShape::no;
  float border_scale = 1;
  FillDirection fill_direction = FillDirection::right;

 private:
  Rect CoveredArea() const;
  void DrawWhole(Batch& batch, const Rect& area) const;
  void DrawSweep(Batch& batch, const Rect& area) const;

  float _fill = 1;
};

}  // namespace engine
