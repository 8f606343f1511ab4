// Pixels that game code reads and writes: rows bottom up, not premultiplied. A change shows in the next frame drawn.
// To put a texture on a sprite or an image, wrap it with Picture::Of.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/catalog.h"
#include "engine/render/page.h"

namespace engine {

class Texture : public Page {
 public:
  explicit Texture(IVec2 size, Color fill = kClear);
  Texture(IVec2 size, std::vector<Pixel> pixels);

  static Asset<Texture> Make(IVec2 size, Color fill = kClear) { return std::make_shared<Texture>(size, fill); }
  // Reads a PNG or JPEG file's bytes; none when they are neither, or when the header claims a picture wider or taller
  // than `largest`, which is known before any pixel is made.
  static Asset<Texture> Decode(std::string_view bytes, IVec2 largest = IVec2(std::numeric_limits<int>::max()));
  std::string ToPng() const;
  std::string ToJpeg(int quality = 75) const;

  // Outside the texture, reading gives the nearest pixel and writing does nothing.
  Color At(IVec2 position) const;
  void Set(IVec2 position, Color color);
  void Fill(Color color);
  // Copies a block of `size` with its bottom left corner at `corner`, as far as it fits.
  void Write(IVec2 corner, IVec2 size, std::span<const Pixel> block);

  std::span<const Pixel> Pixels() const { return _pixels; }
  // Marks the whole texture as changed: ask again in every frame that writes.
  std::span<Pixel> EditPixels();

  Asset<Texture> Copy() const { return Cropped({0, 0}, Size()); }
  // What lies outside this texture comes out clear.
  Asset<Texture> Cropped(IVec2 corner, IVec2 size) const;

  std::vector<Pixel> ReadRows(int first, int count) const override;
  void ReadLayerInBands(int layer, int first, int count, int rows,
                        const std::function<void(std::span<const Pixel>)>& take) const override;

 private:
  size_t IndexOf(IVec2 position) const { return size_t(position.y) * Width() + position.x; }

  std::vector<Pixel> _pixels;
};

}  // namespace engine
