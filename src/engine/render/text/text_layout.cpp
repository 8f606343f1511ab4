/*
 * Turns styled characters into glyphs placed in a box. The constructor shapes the text once into
 * pieces whose advances are in ems, so they serve at any size. LayOut asks BestSize for a size
 * that fits, breaks the lines at that size and places them from the top down. Measure uses the
 * same Break at full size, so a box made to its result holds the text without shrinking.
 */
#include "engine/render/text/text_layout.h"

#include "engine/render/text/font.h"

namespace engine {
namespace {

// A line's box is the same in every font, with capitals and digits in its middle: one word on a button looks centred.
constexpr float kLineHeight = 1.2f;
// In ems, so the baseline stands 0.22 above the line's bottom.
constexpr float kBaselineBelowTop = 0.98f;
constexpr int kBestFitSteps = 8;
constexpr float kSlack = 1.0001f;  // a box made to the measured size must hold the text despite rounding

constexpr char32_t kJoiner = 0x200D, kAsEmoji = 0xFE0F, kKeycap = 0x20E3;

// Accents, skin tones and joined emoji must be shaped together with what they follow.
bool ClingsToPrevious(std::u32string_view text, size_t i) {
  const char32_t c = text[i];
  const bool accent = c >= 0x300 && c <= 0x36F;
  // The first character never clings, which lets ChooseFonts copy the font before it. A joiner
  // binds the character on either side of it.
  return i > 0 && (accent || c == kJoiner || c == kAsEmoji || c == kKeycap || text[i - 1] == kJoiner);
}

std::vector<Font*> ChooseFonts(std::u32string_view text, Font& preferred) {
  std::vector<Font*> fonts;
  for (size_t i = 0; i < text.size(); ++i) {
    if (ClingsToPrevious(text, i)) {
      fonts.push_back(fonts.back());
    } else if (i + 1 < text.size() && text[i + 1] == kAsEmoji && Font::Emoji()) {
      // The mark after the character asks for its emoji form, even where the preferred font has
      // the character.
      fonts.push_back(Font::Emoji());
    } else {
      fonts.push_back(text[i] == '\n' ? &preferred : &Font::Showing(text[i], preferred));
    }
  }
  return fonts;
}

}  // namespace

ShapedText::ShapedText(const StyledText& text, Font& font) {
  std::u32string characters = text.characters;
  // Replaced one for one, so that the indices still match `text.styles`.
  std::ranges::replace_if(characters, [](char32_t c) { return c < ' ' && c != '\n'; }, U' ');
  const std::vector<Font*> fonts = ChooseFonts(characters, font);
  for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    while (end < characters.size() && fonts[end] == fonts[begin] && text.styles[end] == text.styles[begin]) ++end;
    for (const ShapedGlyph& glyph : fonts[begin]->Shape(std::u32string_view(characters).substr(begin, end - begin))) {
      // A glyph's character index counts from the start of its run, hence the added `begin`.
      const Kind kind = KindOf(characters[begin + glyph.character]);
      const float advance = kind == Kind::kNewLine ? 0 : glyph.advance;
      _pieces.push_back({fonts[begin], glyph.id, glyph.offset, advance, kind, text.styles[begin]});
    }
  }
}

ShapedText::Kind ShapedText::KindOf(char32_t character) {
  switch (character) {
    case '\n':
      return Kind::kNewLine;
    case ' ':
      return Kind::kSpace;
    case '-':
      return Kind::kHyphen;
    default:
      return Kind::kVisible;
  }
}

// A size from a tag shrinks along with the rest: 48 in a text of 36 that is fitted at 18 becomes
// 24.
float ShapedText::SizeOf(const Piece& piece, const TextFormat& format, float size) {
  return piece.style.size && format.size > 0 ? *piece.style.size * size / format.size : size;
}

// Returns the index after the line's last piece. With advances of 1 and a width of 4, "ab cd"
// overflows at the d and goes back to 3, after the space. A newline belongs to the line that it
// ends.
size_t ShapedText::LineEnd(size_t begin, const TextFormat& format, float size, float width, bool& splits_word) const {
  size_t last_break = begin;
  float pen = 0;
  for (size_t i = begin; i < _pieces.size(); ++i) {
    const Piece& piece = _pieces[i];
    if (piece.kind == Kind::kNewLine) return i + 1;
    pen += piece.advance * SizeOf(piece, format, size);
    // Spaces may hang over the edge. A line takes at least one piece however narrow the box is, or
    // Break would never finish.
    if (format.wrap && piece.kind != Kind::kSpace && i > begin && pen > width * kSlack) {
      if (last_break > begin) return last_break;
      splits_word = true;
      return i;
    }
    if (piece.kind != Kind::kVisible) last_break = i + 1;
  }
  return _pieces.size();
}

ShapedText::Block ShapedText::Break(const TextFormat& format, float size, float width) const {
  Block block;
  size_t begin = 0;
  do {
    Line line{.begin = begin, .end = LineEnd(begin, format, size, width, block.splits_word)};
    // Happens only for an empty text, which still gets the height of one line.
    if (line.end == begin) line.size = size;
    float pen = 0;
    for (; begin < line.end; ++begin) {
      const Piece& piece = _pieces[begin];
      const float piece_size = SizeOf(piece, format, size);
      pen += piece.advance * piece_size;
      line.size = std::max(line.size, piece_size);
      // Spaces at the end of a line are left out of its width, so they do not shift centred or
      // right-aligned text.
      if (piece.kind == Kind::kVisible || piece.kind == Kind::kHyphen) line.width = pen;
    }
    block.extent.x = std::max(block.extent.x, line.width);
    block.extent.y += line.size * kLineHeight * (block.lines.empty() ? 1 : format.line_spacing);
    block.lines.push_back(line);
  } while (begin < _pieces.size());
  return block;
}

float ShapedText::BestSize(const TextFormat& format, Vec2 room) const {
  const auto fits = [&](float size) {
    const Block block = Break(format, size, room.x);
    return !block.splits_word && block.extent.x <= room.x * kSlack && block.extent.y <= room.y * kSlack;
  };
  if (format.min_size >= format.size || fits(format.size)) return format.size;
  // Halves the range at each step: 18 to 36 narrows to about 0.07. `small` is the minimum or a
  // size that fitted, so the minimum comes back, untested, if nothing fits.
  float small = format.min_size, large = format.size;
  for (int step = 0; step < kBestFitSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

Vec2 ShapedText::Measure(const TextFormat& format, float width) const {
  return Break(format, format.size, width).extent;
}

TextLayout ShapedText::LayOut(const TextFormat& format, const Rect& box) const {
  const float size = BestSize(format, box.Size());
  const Block block = Break(format, size, box.Width());
  TextLayout layout{.extent = block.extent, .size = size, .lines = int(block.lines.size())};
  // Starts at the block's top edge, and each line lowers it by its height. In a box 100 high, a
  // centred block of 60 starts 20 below the top.
  float bottom = box.max.y - (box.Height() - block.extent.y) * (1 - format.align.y);
  for (const Line& line : block.lines) {
    bottom -= line.size * kLineHeight * (&line == &block.lines.front() ? 1 : format.line_spacing);
    Vec2 pen(box.min.x + (box.Width() - line.width) * format.align.x,
             bottom + line.size * (kLineHeight - kBaselineBelowTop));
    for (size_t i = line.begin; i < line.end; ++i) {
      const Piece& piece = _pieces[i];
      const float piece_size = SizeOf(piece, format, size);
      if (piece.kind == Kind::kVisible || piece.kind == Kind::kHyphen) {
        layout.glyphs.push_back({piece.font, piece.id, pen + piece.offset * piece_size, piece_size, piece.style});
      }
      pen.x += piece.advance * piece_size;
    }
    // The last line's value remains: the pen after its final piece, spaces included, at half the
    // line's height.
    layout.end = {pen.x, bottom + line.size * kLineHeight / 2};
  }
  return layout;
}

}  // namespace engine
