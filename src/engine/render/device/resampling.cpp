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

Resampler::Resampler(IVec2 size, IVec2 new_size)
    : _size(size), _new_size(new_size), _down(size.y), _rows_left(new_size.y, 0), _row(new_size.x) {
  for (const Span& span : SpansOf(size.x, new_size.x)) {
    auto& columns = _across.emplace_back();
    for (size_t k = 0; k < span.shares.size(); ++k) columns.emplace_back(span.first + int(k), span.shares[k]);
  }
  const std::vector<Span> down = SpansOf(size.y, new_size.y);
  for (int y = 0; y < new_size.y; ++y) {
    for (size_t k = 0; k < down[y].shares.size(); ++k) _down[down[y].first + int(k)].push_back({y, down[y].shares[k]});
    _rows_left[y] = int(down[y].shares.size());
  }
  _result.resize(size_t(new_size.x) * new_size.y);
}

void Resampler::Take(std::span<const Pixel> rows) {
  for (size_t start = 0; start + _size.x <= rows.size(); start += _size.x, ++_next_row) {
    const Pixel* source = &rows[start];
    for (int x = 0; x < _new_size.x; ++x) {
      Vec4 sum(0);
      for (const auto& [column, share] : _across[x]) {
        const Pixel texel = source[column];
        sum += share * Vec4(texel.r, texel.g, texel.b, texel.a);
      }
      _row[x] = sum;
    }
    for (const auto& [row, share] : _down[_next_row]) {
      auto open = std::ranges::find(_open, row, &std::pair<int, std::vector<Vec4>>::first);
      if (open == _open.end()) open = _open.insert(_open.end(), {row, std::vector<Vec4>(_new_size.x)});
      for (int x = 0; x < _new_size.x; ++x) open->second[x] += share * _row[x];
      if (--_rows_left[row] > 0) continue;
      Pixel* target = &_result[size_t(row) * _new_size.x];
      for (int x = 0; x < _new_size.x; ++x) {
        const Vec4 sum = open->second[x];
        target[x] = {Channel(sum.r), Channel(sum.g), Channel(sum.b), Channel(sum.a)};
      }
      _open.erase(open);
    }
  }
}

std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size) {
  if (new_size == size) return pixels;
  Resampler resampler(size, new_size);
  resampler.Take(pixels);
  return resampler.TakeResult();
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
