// A typeface: it turns characters into glyphs, and glyphs into pixels. Lengths are in ems (1 is the text's size)
// unless they say pixels, and y points up from the baseline.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/catalog.h"
#include "engine/core/math.h"

namespace engine {

struct ShapedGlyph {
  uint32_t id = 0;
  uint32_t character = 0;  // index of the first character it stands for
  Vec2 offset;
  float advance = 0;
};

struct GlyphBitmap {
  IVec2 size;
  std::vector<uint8_t> rgba;  // rows bottom up, not premultiplied; white unless the font is coloured
  Rect box;                   // what the pixels cover, from the pen's position
};

class Font {
 public:
  static constexpr std::string_view kContentKind = "font";
  static Asset<Font> Load(const ContentEntry& entry);

  // The game's own rounded face. Null only where no content is mounted.
  static Font* Default();
  // The font that shows `character`: `preferred`, or else the plain, the emoji or the symbol fallback.
  static Font& Showing(char32_t character, Font& preferred);
  static Font* Emoji();

  // Throws std::runtime_error if the file is no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  // Different for every font ever loaded.
  uint32_t Serial() const { return _serial; }
  // Its glyphs bring their own colours, at one size.
  bool IsColored() const;
  bool Has(char32_t character) const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  // The glyph at `pixels` to the em, swollen on all sides by `swell` pixels, which is how outlines are made.
  GlyphBitmap Rasterize(uint32_t glyph, int pixels, float swell) const;

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  uint32_t _serial;
};

}  // namespace engine
