/*
 * Keeps a picture for each combination of font, glyph, size and swell that was asked for, packed
 * in rows on square pages. FindGlyph chooses the size and swell, Find rasterises on the first
 * request, and Pack writes to the newest page. Entries and pages are not removed, so the
 * references and page pointers handed out stay valid.
 */
#include "engine/render/text/glyph_atlas.h"

#include <cstring>
#include <map>

#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 3;
// Few sizes, so that text that grows and shrinks reuses them and the atlas stays bounded.
constexpr int kSizes[] = {12, 16, 22, 30, 42, 58, 80, 112, 160, 224};

class Atlas {
 public:
  const GlyphPicture& Find(const Font& font, uint32_t glyph, int pixels, int half_pixels_of_swell) {
    const auto [entry, is_new] = _glyphs.try_emplace({font.Serial(), glyph, pixels, half_pixels_of_swell});
    if (is_new) entry->second = Pack(font.Rasterize(glyph, pixels, static_cast<float>(half_pixels_of_swell) / 2));
    return entry->second;
  }

 private:
  GlyphPicture Pack(const GlyphBitmap& bitmap) {
    // The empty picture is remembered too, so a glyph without ink is not rasterised again.
    if (bitmap.rgba.empty()) return {};
    // The row must wrap before the page is checked, since wrapping raises the pen's y.
    if (_pen.x + bitmap.size.x + kGap > kPageSize) _pen = {kGap, _shelf_top + kGap};
    if (_pages.empty() || _pen.y + bitmap.size.y + kGap > kPageSize) {
      _pages.push_back(Texture::Make(IVec2(kPageSize)));
      _pen = IVec2(kGap);
      _shelf_top = 0;
    }
    std::vector<Pixel> pixels(bitmap.rgba.size() / sizeof(Pixel));
    std::memcpy(static_cast<void*>(pixels.data()), bitmap.rgba.data(), bitmap.rgba.size());
    _pages.back()->Write(_pen, bitmap.size, pixels);
    const Rect uv{Vec2(_pen) / float{kPageSize}, Vec2(_pen + bitmap.size) / float{kPageSize}};
    _shelf_top = std::max(_shelf_top, _pen.y + bitmap.size.y);
    _pen.x += bitmap.size.x + kGap;
    return {_pages.back().get(), uv, bitmap.box};
  }

  std::map<std::tuple<uint32_t, uint32_t, int, int>, GlyphPicture> _glyphs;
  std::vector<Asset<Texture>> _pages;
  IVec2 _pen;
  int _shelf_top = 0;
};

}  // namespace

const GlyphPicture& FindGlyph(const Font& font, uint32_t glyph, float pixels, float swell) {
  static Atlas& atlas = *new Atlas;  // outlives the graphics device
  if (font.IsColored()) return atlas.Find(font, glyph, kSizes[0], 0);
  // Takes the first size not below the wanted one: 25 gives 30. The last size is left out of the
  // search, so anything above 160 ends on 224.
  const int size = *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, pixels);
  return atlas.Find(font, glyph, size, Rounded(2 * swell * static_cast<float>(size)));
}

}  // namespace engine
