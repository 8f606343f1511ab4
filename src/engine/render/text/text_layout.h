// Where each glyph of a text stands: shaping, line breaking, best fit and alignment. It needs no graphics, so sizes
// are the same whether or not anything is drawn. Lengths are in the units of the text's size.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text/markup.h"

namespace engine {

class Font;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct PlacedGlyph {
  const Font* font = nullptr;
  uint32_t id = 0;
  Vec2 pen;  // on the baseline
  float size = 0;
  CharacterStyle style;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 extent;     // of all lines together
  float size = 0;  // what best fit settled on
  int lines = 0;
  Vec2 end;  // the middle of the last line's right end, where a caret stands
};

struct TextFormat {
  float size = 32;
  float min_size = 32;  // below `size`, the text shrinks this far to fit the box
  float line_spacing = 1;
  Vec2 align{0.5f, 0.5f};  // 0 is left or bottom, 1 is right or top
  bool wrap = true;

  bool operator==(const TextFormat&) const = default;
};

// A text that has been turned into glyphs once and can be laid out in any box.
class ShapedText {
 public:
  ShapedText() = default;
  ShapedText(const StyledText& text, Font& font);

  // The room it takes at its full size when lines may be `width` long.
  Vec2 Measure(const TextFormat& format, float width = kUnbounded) const;
  TextLayout LayOut(const TextFormat& format, const Rect& box) const;

 private:
  enum class Kind { kVisible, kHyphen, kSpace, kNewLine };
  struct Piece {
    const Font* font;
    uint32_t id;
    Vec2 offset;
    float advance;
    Kind kind;
    CharacterStyle style;
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;  // without the spaces at its end
    float size = 0;   // of its largest glyph
  };
  struct Block {
    std::vector<Line> lines;
    Vec2 extent;
    bool splits_word = false;
  };

  static Kind KindOf(char32_t character);
  static float SizeOf(const Piece& piece, const TextFormat& format, float size);
  size_t LineEnd(size_t begin, const TextFormat& format, float size, float width, bool& splits_word) const;
  Block Break(const TextFormat& format, float size, float width) const;
  float BestSize(const TextFormat& format, Vec2 room) const;

  std::vector<Piece> _pieces;
};

}  // namespace engine
