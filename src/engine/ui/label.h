// A text in a node's rectangle. It shrinks to fit, so a longer translation needs no layout of its own.
#pragma once

#include "engine/render/text/lettering.h"
#include "engine/ui/canvas.h"

namespace engine {

class Label : public UiGraphic, public UiContent, public Lettering {
 public:
  AUTHORED(Label, UiGraphic, text, size, min_size, align, wrap, markup, outline, outline_color);

  Label() { color = Color::Hex(0x33244a); }

  std::optional<Vec2> NaturalSize() override { return Measure() + 1.f; }
  std::optional<float> HeightAt(float width) override { return Measure(width).y + 1; }
  void Draw(Batch& batch) override;

  bool shows_caret = false;
};

}  // namespace engine
