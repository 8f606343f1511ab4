/*
 * Opens a font file in two libraries, FreeType for character lookup and pixels and HarfBuzz for
 * shaping, and keeps both handles in Face. Shape turns a run of characters into glyph ids with
 * offsets and advances in ems, and Rasterize takes such an id, loads the glyph, swells it if asked
 * and converts it to RGBA. Default, Emoji and Showing hand out shared fonts that are loaded on
 * first use. Rasterize changes the size set on the FreeType face, so two calls on one font must
 * not overlap.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <stdexcept>

#include <hb.h>

namespace engine {
namespace {

constexpr std::string_view kMainFont = "fonts/main";
constexpr std::string_view kFallbackFont = "fonts/fallback";
constexpr std::string_view kSymbolFont = "fonts/symbols";
constexpr std::string_view kEmojiFont = "fonts/emoji";
constexpr float kFixedPointOne = 64;  // FreeType counts in 64ths of a pixel

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start");
    return made;
  }();
  return library;
}

// The standard fonts stay for the whole run, so laid-out text may point at them.
Font* Standard(Asset<Font>& kept, std::string_view name) {
  if (!kept) kept = Catalog::Load<Font>(name);
  return kept.get();
}

void Swell(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;
  // The radius is in 64ths: a swell of 1.5 pixels becomes 96.
  FT_Stroker_Set(stroker, FT_Fixed(pixels * kFixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // The outside border alone gives a larger filled letter, not a ring. It replaces the glyph
  // behind the reference; if stroking fails, the plain glyph stays.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

std::array<uint8_t, 4> PixelOf(const FT_Bitmap& bitmap, int x, int row) {
  const uint8_t* line = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {255, 255, 255, line[x]};
  const uint8_t* bgra = line + x * 4;
  // FreeType's colour pixels are premultiplied, and this divides the alpha out again: 64 at alpha
  // 128 becomes 127. Alpha 0 gives 255, which avoids dividing by zero.
  const auto straight = [&](int channel) { return uint8_t(bgra[3] ? std::min(255, channel * 255 / bgra[3]) : 255); };
  return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), bgra[3]};
}

GlyphBitmap Converted(const FT_Bitmap& bitmap, Vec2 top_left, float pixels_per_em) {
  GlyphBitmap result{.size = {bitmap.width, bitmap.rows}};
  result.rgba.reserve(size_t(bitmap.width) * bitmap.rows * 4);
  for (int row = result.size.y - 1; row >= 0; --row) {
    for (int x = 0; x < result.size.x; ++x) {
      const auto pixel = PixelOf(bitmap, x, row);
      result.rgba.insert(result.rgba.end(), pixel.begin(), pixel.end());
    }
  }
  // FreeType gives the top edge above the baseline. With left 2, top 30 and 20 by 40 pixels at 40
  // to the em, the box runs from (0.05, -0.25) to (0.55, 0.75).
  const Vec2 bottom_left = top_left - Vec2(0, result.size.y);
  result.box = {bottom_left / pixels_per_em, (bottom_left + Vec2(result.size)) / pixels_per_em};
  return result;
}

}  // namespace

struct Font::Face {
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
  }

  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  float units_per_em = 1;
};

Asset<Font> Font::Load(const ContentEntry& entry) {
  return std::make_shared<Font>(entry.FilePath(entry.Describe()["file"].AsText()));
}

Font* Font::Default() {
  static Asset<Font> font;
  return Standard(font, kMainFont);
}

Font* Font::Emoji() {
  static Asset<Font> font;
  return Standard(font, kEmojiFont);
}

// The first font in this order that has the character wins, and a later one is loaded only when
// those before it lack it. If none has it, `preferred` comes back and shows its own glyph for a
// missing character.
Font& Font::Showing(char32_t character, Font& preferred) {
  if (preferred.Has(character)) return preferred;
  static Asset<Font> plain, symbols;
  if (Standard(plain, kFallbackFont) && plain->Has(character)) return *plain;
  if (Emoji() && Emoji()->Has(character)) return *Emoji();
  return Standard(symbols, kSymbolFont) && symbols->Has(character) ? *symbols : preferred;
}

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
  static uint32_t last_serial = 0;
  // The glyph atlas uses this in its keys; an address could be reused by a later font.
  _serial = ++last_serial;
  if (FT_New_Face(Library(), file.c_str(), 0, &_face->outlines) != 0) {
    throw std::runtime_error(fmt::format("{} is not a font", file.string()));
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  _face->shaper = hb_font_create(face);
  // No scale is set on the shaper, so its positions come in font units, and Shape divides by this
  // to get ems.
  _face->units_per_em = float(hb_face_get_upem(face));
  // HarfBuzz counts references: the font holds the face and the face holds the blob, so only our
  // own references end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// Has to stand where Face is complete, or the unique_ptr could not delete it.
Font::~Font() = default;

// Colour alone is not enough, because Rasterize selects the first fixed size of such a font.
bool Font::IsColored() const { return FT_HAS_COLOR(_face->outlines) && FT_HAS_FIXED_SIZES(_face->outlines); }

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(_face->outlines, character) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  const std::vector<uint32_t> characters(text.begin(), text.end());
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, characters.data(), int(characters.size()), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_face->shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id, and `cluster` the index in `text` where its
    // characters begin.
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = infos[i].cluster,
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) / _face->units_per_em,
                      .advance = float(places[i].x_advance) / _face->units_per_em});
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

// A coloured font ignores `pixels` and `swell`; its box is still right in ems, as it is divided by
// the size really set. A failure gives an empty bitmap.
GlyphBitmap Font::Rasterize(uint32_t id, int pixels, float swell) const {
  const FT_Face face = _face->outlines;
  const bool colored = IsColored();
  if ((colored ? FT_Select_Size(face, 0) : FT_Set_Pixel_Sizes(face, 0, pixels)) != 0) return {};
  // Hinting would bend the letters to a pixel grid that scaled text does not stand on.
  if (FT_Load_Glyph(face, id, colored ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (swell > 0 && !colored) Swell(glyph, swell);
  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = Converted(drawn->bitmap, {drawn->left, drawn->top}, face->size->metrics.y_ppem);
  }
  // The glyph is our own copy, and conversion swaps it for a bitmap glyph or leaves it, so one
  // release fits both outcomes.
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace engine
