#include "engine/render/device/resampling.h"

namespace engine {
namespace {

// The texels of one side that a texel of the new side covers, and how much of it each.
struct Span {
  int first = 0;
  std::vector<float> shares;
};

std::vector<Span> SpansOf(int length, int new_length) {
  std::vector<Span> spans(new_length);
  const double step = double(length) / new_length;
  for (int i = 0; i < new_length; ++i) {
    const double begin = i * step, end = std::min(double(length), begin + step);
    Span& span = spans[i];
    span.first = int(begin);
    for (int j = span.first; j < end; ++j) {
      span.shares.push_back(float((std::min(end, j + 1.0) - std::max(begin, double(j))) / step));
    }
  }
  return spans;
}

uint8_t Channel(float value) { return uint8_t(std::clamp(value + 0.5f, 0.f, 255.f)); }

}  // namespace

std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size) {
  if (new_size == size) return pixels;
  const std::vector<Span> across = SpansOf(size.x, new_size.x), down = SpansOf(size.y, new_size.y);
  std::vector<Pixel> resampled(size_t(new_size.x) * new_size.y);
  std::vector<Vec4> row(size.x);
  for (int y = 0; y < new_size.y; ++y) {
    std::ranges::fill(row, Vec4(0));
    for (size_t k = 0; k < down[y].shares.size(); ++k) {
      const Pixel* source = &pixels[size_t(down[y].first + int(k)) * size.x];
      const float share = down[y].shares[k];
      for (int x = 0; x < size.x; ++x) row[x] += share * Vec4(source[x].r, source[x].g, source[x].b, source[x].a);
    }
    Pixel* target = &resampled[size_t(y) * new_size.x];
    for (int x = 0; x < new_size.x; ++x) {
      Vec4 sum(0);
      for (size_t k = 0; k < across[x].shares.size(); ++k) sum += across[x].shares[k] * row[across[x].first + k];
      target[x] = {Channel(sum.r), Channel(sum.g), Channel(sum.b), Channel(sum.a)};
    }
  }
  return resampled;
}

IVec2 HalfOf(IVec2 size) { return glm::max(size / 2, 1); }

std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, IVec2 size) {
  const IVec2 half = HalfOf(size);
  const size_t right = size.x > 1, up = size.y > 1 ? size.x : 0;
  std::vector<Pixel> halved(size_t(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      const Pixel* block = &pixels[2 * (size_t(y) * size.x + x)];
      const auto mean = [&](uint8_t Pixel::* channel) {
        return uint8_t(
            (block[0].*channel + block[right].*channel + block[up].*channel + block[up + right].*channel + 2) / 4);
      };
      halved[size_t(y) * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return halved;
}

}  // namespace engine
