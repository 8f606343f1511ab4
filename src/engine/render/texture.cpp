/*
 * Holds a picture as rows from the bottom up and converts at its borders: files are turned over on
 * the way in and out, and rows read through the Page overrides are premultiplied. Decode checks
 * signature, length and header before it decodes anything. Set and Cropped go through Write, which
 * clips, copies row by row and reports the rows it touched; EditPixels reports them all before
 * handing out the memory.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int kChannels = 4;

// Throws for a side below 1, so a texture has at least one pixel. The cast comes before the
// multiplication, which therefore cannot overflow an int.
size_t CountPixels(IVec2 size) {
  if (size.x < 1 || size.y < 1) throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", size.x, size.y));
  return size_t(size.x) * size.y;
}

// Files keep their rows top down.
std::vector<Pixel> UpsideDown(std::span<const Pixel> pixels, int width) {
  std::vector<Pixel> turned;
  turned.reserve(pixels.size());
  // Walks back one row at a time: with width 2 and six pixels it copies 4-5, then 2-3, then 0-1.
  // The length must be a multiple of the width, or `end` would step past the beginning.
  for (auto end = pixels.end(); end != pixels.begin(); end -= width) turned.insert(turned.end(), end - width, end);
  return turned;
}

void AppendTo(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Texture::Texture(IVec2 size, Color fill) : Page(size), _pixels(CountPixels(size), Pixel::From(fill)) {}

Texture::Texture(IVec2 size, std::vector<Pixel> pixels) : Page(size), _pixels(std::move(pixels)) {
  if (_pixels.size() != CountPixels(size)) throw std::invalid_argument("the pixels do not fill the texture");
}

Asset<Texture> Texture::Decode(std::string_view bytes, IVec2 largest) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return nullptr;
  // stb takes the length as an int, so a longer input would be cut short by the casts below.
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) return nullptr;
  IVec2 size;
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x, &size.y,
                             &channels) ||
      size.x <= 0 || size.y <= 0 || size.x > largest.x || size.y > largest.y) {
    return nullptr;
  }
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x, &size.y,
                            nullptr, kChannels),
      stbi_image_free);
  // A readable header does not promise a readable body.
  if (!decoded) return nullptr;
  const std::span pixels(reinterpret_cast<const Pixel*>(decoded.get()), CountPixels(size));
  return std::make_shared<Texture>(size, UpsideDown(pixels, size.x));
}

std::string Texture::ToPng() const {
  std::string file;
  stbi_write_png_to_func(AppendTo, &file, Width(), Height(), kChannels, UpsideDown(_pixels, Width()).data(), 0);
  return file;
}

std::string Texture::ToJpeg(int quality) const {
  std::string file;
  stbi_write_jpg_to_func(AppendTo, &file, Width(), Height(), kChannels, UpsideDown(_pixels, Width()).data(), quality);
  return file;
}

Color Texture::At(IVec2 position) const {
  return _pixels[IndexOf(glm::clamp(position, IVec2(0), Size() - 1))].ToColor();
}

void Texture::Set(IVec2 position, Color color) {
  const Pixel pixel = Pixel::From(color);
  Write(position, {1, 1}, {&pixel, 1});
}

void Texture::Fill(Color color) { std::ranges::fill(EditPixels(), Pixel::From(color)); }

void Texture::Write(IVec2 corner, IVec2 size, std::span<const Pixel> block) {
  // `from` and `to` are the part inside the texture. For a 2x2 block at (-1, 0), `from.x` is 0 and
  // the copy starts at column 0 - (-1) = 1 of the block.
  const IVec2 from = glm::max(corner, 0), to = glm::min(corner + size, Size());
  // Comes before the length check, so a block wholly outside is ignored whatever its length.
  if (from.x >= to.x || from.y >= to.y) return;
  if (block.size() < CountPixels(size)) throw std::invalid_argument("the pixels do not fill the block");
  for (int y = from.y; y < to.y; ++y) {
    std::copy_n(&block[size_t(y - corner.y) * size.x + from.x - corner.x], to.x - from.x,
                &_pixels[IndexOf({from.x, y})]);
  }
  RowsChanged(from.y, to.y - from.y);
}

std::span<Pixel> Texture::EditPixels() {
  RowsChanged(0, Height());
  return _pixels;
}

Asset<Texture> Texture::Cropped(IVec2 corner, IVec2 size) const {
  Asset<Texture> part = Make(size);
  // Shifts the whole picture by the negated corner and lets Write clip it: with corner (2, 0),
  // column 2 lands in column 0.
  part->Write(-corner, Size(), _pixels);
  return part;
}

std::vector<Pixel> Texture::ReadRows(int first, int count) const {
  std::vector<Pixel> rows(size_t(count) * Width());
  std::ranges::transform(Pixels().subspan(IndexOf({0, first}), rows.size()), rows.begin(), &Pixel::Premultiplied);
  return rows;
}

// Through one band's memory, which the allocator keeps from frame to frame: a whole film picture read at once would
// be fresh memory from the system every time.
void Texture::ReadLayerInBands(int /*layer*/, int first, int count, int rows,
                               const std::function<void(std::span<const Pixel>)>& take) const {
  // A step of 0 would never end the loop. Ten rows in steps of 4 come as 4, 4 and 2.
  const int step = std::max(rows, 1), end = std::min(first + count, Height());
  std::vector<Pixel> band;
  for (int row = first; row < end; row += step) {
    band.resize(size_t(std::min(step, end - row)) * Width());
    std::ranges::transform(Pixels().subspan(IndexOf({0, row}), band.size()), band.begin(), &Pixel::Premultiplied);
    // The span is good only during the call, as the next band overwrites the same memory.
    take(band);
  }
}

}  // namespace engine
