/*
 * Builds the narrower ways of reading a page on ReadRows, the one read that a derived page must
 * supply. A layer is sliced out of full rows, and a block out of the layer's. RowsChanged gathers
 * which rows the device has yet to see.
 */
#include "engine/render/page.h"

#include "engine/render/device/device.h"

namespace engine {

std::vector<Pixel> Page::ReadLayerRows(int layer, int first, int count) const {
  std::vector<Pixel> rows = ReadRows(first, count);
  if (_layers == 1) return rows;
  const int width = LayerSize().x;
  std::vector<Pixel> own;
  own.reserve(size_t(width) * count);
  for (int y = 0; y < count; ++y) {
    // With three layers of 2048, rows are 6144 wide and layer 1 starts at texel 2048 of each.
    const auto row = rows.begin() + ptrdiff_t(y) * Width() + ptrdiff_t(layer) * width;
    own.insert(own.end(), row, row + width);
  }
  return own;
}

std::vector<Pixel> Page::ReadLayerBlock(int layer, IVec2 corner, IVec2 size) const {
  const std::vector<Pixel> rows = ReadLayerRows(layer, corner.y, size.y);
  const int width = LayerSize().x;
  if (corner.x == 0 && size.x == width) return rows;
  std::vector<Pixel> block;
  block.reserve(size_t(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    const auto row = rows.begin() + ptrdiff_t(y) * width + corner.x;
    // In a layer 100 wide, a block 20 wide from x = 90 copies 10 texels, and the resize adds 10
    // clear ones.
    block.insert(block.end(), row, row + std::clamp(width - corner.x, 0, size.x));
    block.resize(size_t(y + 1) * size.x);  // what lies beyond the layer comes out clear
  }
  return block;
}

void Page::ReadLayerInBands(int layer, int first, int count, int rows,
                            const std::function<void(std::span<const Pixel>)>& take) const {
  (void)rows;
  take(ReadLayerRows(layer, first, count));
}

Page::~Page() {
  if (_handle) GraphicsDevice::Forget(*this);
}

void Page::RowsChanged(int first, int count) {
  // An empty range means nothing is stale. Otherwise the two are joined with whatever lies
  // between: rows 10 to 20 and 40 to 50 become 10 to 50.
  const bool fresh = _stale_begin == _stale_end;
  _stale_begin = fresh ? first : std::min(_stale_begin, first);
  _stale_end = fresh ? first + count : std::max(_stale_end, first + count);
}

}  // namespace engine
