// A text with its style: what a Label and a WorldText have in common. Sizes are in hundredths of a world unit, which on
// a canvas is one canvas unit.
#pragma once

#include "engine/core/fields.h"
#include "engine/render/text/text_layout.h"

namespace engine {

class Batch;

NAMED_ENUM(TextAlign, top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right);

class Lettering {
 public:
  virtual ~Lettering() = default;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  // The room that it takes at its full size, with lines up to `width` long.
  Vec2 Measure(float width = kUnbounded);

  std::string text;
  std::shared_ptr<Font> font;  // none means the game's own
  float size = 36;
  std::optional<float> min_size;  // it shrinks this far to fit its box; half its size unless given
  TextAlign align = TextAlign::center;
  bool wrap = true;
  bool markup = false;  // never for what a player typed
  float outline = 0;
  Color outline_color = kWhite;

 protected:
  const TextLayout& LaidOut(const Rect& box);
  // `ink` colours the letters only, not their outline nor emoji.
  void DrawLetters(Batch& batch, const Rect& box, Color ink);

 private:
  TextFormat Format() const;
  void Shape();

  std::optional<std::pair<std::string, bool>> _shaped_from;
  std::shared_ptr<Font> _shaped_with;
  ShapedText _shaped;
  std::optional<std::pair<TextFormat, Rect>> _laid_out_for;
  TextLayout _layout;
};

}  // namespace engine
