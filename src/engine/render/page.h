// A page is a rectangle of texels that triangles are drawn from: a sheet of a cooked atlas, or a Texture.
// It reaches the graphics device when it is first drawn, and not before.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A colour in four bytes, as it lies in memory.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  Pixel Premultiplied() const;
  Pixel Unpremultiplied() const;
  bool operator==(const Pixel&) const = default;

 private:
  static uint8_t Byte(float channel) { return uint8_t(std::min(1.f, std::max(0.f, channel)) * 255 + 0.5f); }
};

class Page {
 public:
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page();

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  // Rows `first` to `first + count`, premultiplied. Row 0 is where the texture coordinate v is 0.
  virtual std::vector<Pixel> ReadRows(int first, int count) const = 0;

  bool repeats = false;  // beyond 0..1, in place of stretching the edge
  bool smooth = true;    // blends neighbouring texels

 protected:
  explicit Page(IVec2 size) : _size(size), _stale_end(size.y) {}
  void RowsChanged(int first, int count);

 private:
  friend class GraphicsDevice;

  IVec2 _size;
  mutable unsigned _handle = 0;
  mutable bool _has_reduced_copies = false;
  mutable int _stale_begin = 0, _stale_end;  // the rows that the device has not seen
};

}  // namespace engine
