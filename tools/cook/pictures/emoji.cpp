/*
 * Turns the text of one emoji into SVG markup that carries its picture inside itself. HarfBuzz
 * shapes the text into a glyph, FreeType loads that glyph's colour bitmap, and cairo writes the
 * bitmap as PNG. A single font object serves all calls, and its mutex makes threads take turns.
 * Text that is not exactly one colour picture gives an empty PNG, which EmojiMarkup reports as a
 * DataError.
 */
#include "cook/pictures/emoji.h"

#include <mutex>

#include <cairo.h>
#include <fmt/format.h>
#include <hb-ft.h>

#include "engine/formats/base64.h"

namespace cook {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class EmojiFont {
 public:
  EmojiFont() {
    // FreeType returns zero on success, so the first call that fails ends the chain. Size 0 is the
    // first set of bitmaps in the font.
    if (FT_Init_FreeType(&_library) || FT_New_Face(_library, kFontFile, 0, &_face) || FT_Select_Size(_face, 0)) {
      throw std::runtime_error(fmt::format("{} is not installed; see scripts/packages.txt", kFontFile));
    }
    _shaper = hb_ft_font_create_referenced(_face);
  }

  // Empty when the text is not exactly one of its pictures.
  std::string Png(std::string_view emoji) {
    // A face has one glyph slot and the next load overwrites its bitmap, so the lock is held until
    // the PNG has been written from it.
    const std::scoped_lock lock(_mutex);
    const unsigned glyph = GlyphOf(emoji);
    if (glyph == 0 || FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR)) return {};
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    std::string png;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.buffer, CAIRO_FORMAT_ARGB32,
                                                                   int(bitmap.width), int(bitmap.rows), bitmap.pitch);
    const auto append = [](void* text, const unsigned char* bytes, unsigned length) {
      static_cast<std::string*>(text)->append(bytes, bytes + length);
      return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    return png;
  }

 private:
  // Several characters can make one glyph: a swimmer, a joiner and a sign of her sex.
  unsigned GlyphOf(std::string_view emoji) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, emoji.data(), int(emoji.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    // Otherwise an ignorable character, such as a variation selector, could stay behind as an
    // invisible glyph and spoil the count of one below.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(_shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    return glyph;
  }

  std::mutex _mutex;
  FT_Library _library = nullptr;
  FT_Face _face = nullptr;
  hb_font_t* _shaper = nullptr;
};

}  // namespace

std::string EmojiMarkup(std::string_view emoji, engine::Vec2 center, float width, engine::Origin origin) {
  static EmojiFont font;
  const std::string png = font.Png(emoji);
  if (png.empty()) throw engine::DataError(origin, fmt::format("'{}' is not one emoji of the installed font", emoji));
  // Keeps the font's proportions: a width of 68 gives 68 by 64.
  const engine::Rect area = engine::Rect::Around(center, kEmojiSize * (width / kEmojiSize.x));
  // The measure of a drawing's ink leaves out images, so a clear rectangle of the same size stands in for it there.
  return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#000" fill-opacity="0"/>)"
                     R"(<image x="{0}" y="{1}" width="{2}" height="{3}" href="data:image/png;base64,{4}"/>)",
                     area.min.x, area.min.y, area.Width(), area.Height(), engine::EncodeBase64(png));
}

}  // namespace cook
