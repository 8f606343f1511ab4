// Plain SVG turned into texels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/page.h"

namespace cook {

// The longest side of a picture or an atlas page, in texels: what any phone can hold.
inline constexpr int kLargestTexture = engine::kLargestPage;
// Texels round each picture on its page, which repeat its edge so that no neighbour bleeds in when it is shrunk.
inline constexpr int kGutter = 4;

// The inked part of a drawing, with a clear texel round it where there is room.
struct Raster {
  // `markup` is the inside of an <svg>, and `box` the part of it to draw: all of its ink if none. Boxes are in the
  // drawing's own coordinates, y down. What would pass the largest texture at `density` is drawn at the density that
  // fits. Throws std::runtime_error.
  static Raster Draw(std::string_view markup, std::optional<engine::Rect> box, float density);

  std::string Encode() const;
  static Raster Decode(std::string_view bytes, bool with_texels = true);

  engine::Rect box;  // what the texels cover
  engine::IVec2 size;
  bool opaque = false;
  std::vector<engine::Pixel> texels;  // premultiplied, rows top down
};

std::string Compress(const std::vector<engine::Pixel>& texels);
// An atlas layer of rows `width` texels long, as frames of engine::kPackedRows rows.
std::string CompressInBands(const std::vector<engine::Pixel>& texels, int width);

}  // namespace cook
