// A page is a rectangle of texels that triangles are drawn from: a sheet of a cooked atlas, or a Texture.
// It reaches the graphics device when it is first drawn, and not before.
//
// No side that the device holds passes kLargestPage. A larger atlas is cooked as layers of that size at most, which
// lie side by side in its texture coordinates and are drawn as one, so that what shares an atlas shares a draw call.
// A page that is larger all the same is held smaller, as a phone would have to. One that may be coarse is held at
// the size at which it is shown while that is smaller than its own, so that a small screen holds only the texels
// that it can show; it grows when it is shown larger.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The longest side of a texture that every device draws.
inline constexpr int kLargestPage = 2048;
// The layers of a cooked atlas are packed this many rows at a time, each band on its own, so that a band can be
// unpacked without the rows before it.
inline constexpr int kPackedRows = 16;

// A colour in four bytes, as it lies in memory.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  // Inline, and without a branch, so that the compiler can do a row at a time: every texel of a texture on its way
  // to the device goes through it, such as each picture of a film.
  Pixel Premultiplied() const {
    const auto scaled = [this](int channel) { return uint8_t((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
  }
  // Inline: every pixel of a capture read back from the device goes through it.
  Pixel Unpremultiplied() const {
    if (a == 0 || a == 255) return *this;
    const auto scaled = [this](int channel) { return uint8_t(std::min(255, (channel * 255 + a / 2) / a)); };
    return {scaled(r), scaled(g), scaled(b), a};
  }
  bool operator==(const Pixel&) const = default;

 private:
  static uint8_t Byte(float channel) { return uint8_t(std::min(1.f, std::max(0.f, channel)) * 255 + 0.5f); }
};

// A texture that the device made for a page, and why: for figures of what a frame spent.
struct TextureMade {
  std::string page;  // what the page is
  IVec2 size;        // of each layer, as it is held
  int layers = 1, copies = 0;
  size_t bytes = 0;
  // "first" for a page without a texture, else what it now has that the old did not: "size", "copies" or "layers"
  std::string_view why;
  double milliseconds = 0;  // that the driver took to make it
  long fresh_pages = 0;     // of memory, that the system handed the driver meanwhile
  int pictures = 0;         // that the screen drew from its old texture while it was made aside
};

class Page {
 public:
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page();

  IVec2 Size() const { return _size; }  // of all its layers, side by side
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  int Layers() const { return _layers; }
  IVec2 LayerSize() const { return {_size.x / _layers, _size.y}; }
  // For figures and messages: the file it comes from, or what kind of page it is.
  virtual std::string Name() const { return "a texture"; }
  // Of a page whose texels never change, what keeps it while they are read on another thread and the game goes on;
  // none for one that may change.
  virtual std::shared_ptr<const Page> SharedIfFixed() const { return nullptr; }

  // Rows `first` to `first + count`, premultiplied, across all layers. Row 0 is where the texture coordinate v is 0.
  virtual std::vector<Pixel> ReadRows(int first, int count) const = 0;
  // The same rows of one layer.
  virtual std::vector<Pixel> ReadLayerRows(int layer, int first, int count) const;
  // Of one layer, the block of `size` whose first row is `corner.y` and whose first texel in each row is `corner.x`,
  // without holding whole rows: a picture's own texels.
  virtual std::vector<Pixel> ReadLayerBlock(int layer, IVec2 corner, IVec2 size) const;
  // Rows `first` to `first + count` of one layer, handed on in order a band of about `rows` at a time, so that no
  // more of them need be held at once.
  virtual void ReadLayerInBands(int layer, int first, int count, int rows,
                                const std::function<void(std::span<const Pixel>)>& take) const;

  bool repeats = false;        // beyond 0..1, in place of stretching the edge
  bool smooth = true;          // blends neighbouring texels
  bool may_be_coarse = false;  // held smaller while it is shown small

 protected:
  explicit Page(IVec2 size, int layers = 1) : _size(size.x * layers, size.y), _layers(layers), _stale_end(size.y) {}
  void RowsChanged(int first, int count);

 private:
  friend class GraphicsDevice;

  IVec2 _size;
  int _layers;
  mutable unsigned _handle = 0;
  mutable float _scale = 1;  // of its size, on the device
  mutable IVec2 _held_size;
  mutable bool _has_reduced_copies = false;
  // Of reduced copies that were made whole, the rows changed since whose copies the device has not seen.
  mutable int _copies_stale_begin = 0, _copies_stale_end = 0;
  mutable int _copies = 0;                         // reduced copies that it is held with
  mutable int _first_layer = 0, _held_layers = 0;  // those that it is drawn from, and those between
  mutable size_t _device_bytes = 0;
  mutable int _stale_begin = 0, _stale_end;  // the rows that the device has not seen
  mutable std::string_view _made_because;    // of the texture that it is to have next
  mutable bool _is_made_aside = false;       // its next texture, while it is drawn from this one
  // What the screen has asked of it beyond what it is held as, while that waits (none at a scale of 0), and the
  // pictures in which that was first asked and last raised.
  mutable float _wanted_scale = 0;
  mutable int _wanted_copies = 0;
  mutable int64_t _wanted_first = 0, _wanted_last = 0;
};

}  // namespace engine
