/*
 * Draws SVG markup into texels with librsvg and cairo, and packs texels with zstd for storage.
 * Draw settles the box and the size in texels, renders, and trims away the clear surroundings,
 * moving the box along so that it still matches the texels. Encode and Decode carry the result
 * through the cache as a raw header followed by one compressed block. Errors of the libraries come
 * out as std::runtime_error.
 */
#include "cook/pictures/raster.h"

#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

namespace cook {
namespace {

using engine::IVec2;
using engine::Pixel;
using engine::Rect;
using engine::Vec2;

constexpr int kCompressionLevel = 1;
constexpr float kInkMargin = 2;  // the measured ink leaves out the smoothing of its edge

// Copied byte for byte by Encode and Decode, so a change here makes rasters that are already
// stored unreadable.
struct Header {
  Rect box;
  IVec2 size;
  int opaque;
};

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, and copies its message before freeing it.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// The size in texels is rounded, so its proportions can differ a little from the box. With
// preserveAspectRatio="none" the box is stretched to fill it exactly, instead of leaving a clear
// strip.
Document Open(std::string_view markup, const Rect& box) {
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", box.min.x,
      box.min.y, box.Width(), box.Height(), markup);
  GError* error = nullptr;
  Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    g_object_unref);
  ThrowIfSet(error);
  return document;
}

// The viewBox and the viewport are both 100 wide, so one unit is one pixel and the ink comes back
// in the drawing's own coordinates.
Rect MeasureInk(std::string_view markup) {
  constexpr float kView = 100;
  const RsvgRectangle viewport{0, 0, kView, kView};
  RsvgRectangle ink{}, outline{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(markup, {{}, Vec2(kView)}).get(), nullptr, &viewport, &ink, &outline, &error);
  ThrowIfSet(error);
  // Ink from 3.4 to 9.2 gives a box from 1 to 12.
  return {glm::floor(Vec2(ink.x, ink.y)) - kInkMargin,
          glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height)) + kInkMargin};
}

std::vector<Pixel> Render(std::string_view markup, const Rect& box, IVec2 size) {
  const Document document = Open(markup, box);
  std::vector<Pixel> texels(size_t(size.x) * size.y);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()), CAIRO_FORMAT_ARGB32, size.x,
                                          size.y, size.x * int(sizeof(Pixel)));
  cairo_t* pen = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
  GError* error = nullptr;
  rsvg_handle_render_document(document.get(), pen, &viewport, &error);
  // Pen and surface are released before the error is looked at, so a throw leaks neither, and
  // before the texels are touched, since the surface draws straight into them.
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  ThrowIfSet(error);
  // On a little-endian machine cairo's ARGB32 lies in memory as blue, green, red, alpha.
  for (Pixel& texel : texels) std::swap(texel.r, texel.b);
  return texels;
}

Raster Trimmed(const std::vector<Pixel>& texels, IVec2 size, const Rect& box) {
  // `high` is one past the last inked texel. It stays zero if there is none, which is how an empty
  // drawing is noticed.
  IVec2 low = size, high;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (texels[size_t(y) * size.x + x].a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  if (high == IVec2()) throw std::runtime_error("it draws nothing");
  low = glm::max(low - 1, 0);
  high = glm::min(high + 1, size);

  const Vec2 texel = box.Size() / Vec2(size);
  // A box from 0 to 100 drawn 200 texels wide and kept from texel 20 to 120 now runs from 10 to
  // 60.
  Raster raster{{box.min + Vec2(low) * texel, box.max - Vec2(size - high) * texel}, high - low};
  for (int y = low.y; y < high.y; ++y) {
    const auto row = texels.begin() + ptrdiff_t(y) * size.x;
    raster.texels.insert(raster.texels.end(), row + low.x, row + high.x);
  }
  // Looks at all texels, not just the kept ones; if it holds, nothing was trimmed.
  raster.opaque = std::ranges::all_of(texels, [](Pixel each) { return each.a == 255; });
  return raster;
}

}  // namespace

Raster Raster::Draw(std::string_view markup, std::optional<Rect> box, float density) {
  if (!box) box = MeasureInk(markup);
  constexpr float kMostTexels = kLargestTexture - 2 * kGutter;
  // Leaves room for the gutter on both sides, and lowers the density for both directions alike, so
  // the proportions stay.
  density = std::min(density, kMostTexels / std::max(box->Width(), box->Height()));
  // At least one texel each way: a box of 100 by 0.3 at density 1 gets one row, not none.
  const IVec2 size = glm::clamp(glm::round(box->Size() * density), 1.f, kMostTexels);
  return Trimmed(Render(markup, *box, size), size, *box);
}

std::string Compress(const std::vector<Pixel>& texels) {
  const size_t bytes = texels.size() * sizeof(Pixel);
  std::string packed(ZSTD_compressBound(bytes), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), texels.data(), bytes, kCompressionLevel));
  return packed;
}

std::string CompressInBands(const std::vector<Pixel>& texels, int width) {
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  const size_t band = size_t(width) * engine::kPackedRows;
  std::string packed;
  for (size_t first = 0; first < texels.size(); first += band) {
    // The last band may be shorter than the others.
    const size_t bytes = std::min(band, texels.size() - first) * sizeof(Pixel);
    const size_t end = packed.size();
    // Makes room for the worst case, then cuts back to what was written, so the frames follow each
    // other without gaps.
    packed.resize(end + ZSTD_compressBound(bytes));
    const size_t made = ZSTD_compressCCtx(packer.get(), packed.data() + end, packed.size() - end, &texels[first], bytes,
                                          kCompressionLevel);
    if (ZSTD_isError(made)) throw std::runtime_error(ZSTD_getErrorName(made));
    packed.resize(end + made);
  }
  return packed;
}

std::string Raster::Encode() const {
  const Header header{box, size, opaque};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + Compress(texels);
}

Raster Raster::Decode(std::string_view bytes, bool with_texels) {
  const std::runtime_error damaged("a picture in the cache is damaged: cook with --fresh");
  Header header;
  if (bytes.size() < sizeof header) throw damaged;
  // Copied out because the bytes need not be aligned for a Header.
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  Raster raster{header.box, header.size, header.opaque != 0};
  if (!with_texels) return raster;
  raster.texels.resize(size_t(header.size.x) * header.size.y);
  const size_t length = raster.texels.size() * sizeof(Pixel);
  // An error code of zstd is no valid length either, so this one comparison catches both failures
  // and short data.
  if (ZSTD_decompress(raster.texels.data(), length, bytes.data(), bytes.size()) != length) throw damaged;
  return raster;
}

}  // namespace cook
