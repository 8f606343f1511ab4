/*
 * Shrinks images by averaging, in a streaming form for any smaller size and a plain one for exact
 * halves. The constructor of the resampler works out beforehand which old columns and rows each
 * new one covers, and with what weight. Take sums each old row across, adds the result to the new
 * rows that it touches and passes each completed one to Finish, which rounds it and hands on full
 * bands. Rows have to arrive in order from the first one taken, as Take only counts them. Halving
 * keeps no state and works in integers.
 */
#include "engine/render/device/resampling.h"

#include <cstring>

namespace engine {
namespace {

// The texels of one side that a texel of the new side covers, and how much of it each.
struct Span {
  int first = 0;
  std::vector<float> shares;
};

// The shares of a span add up to 1. From 3 to 2 the step is 1.5: the first span starts at 0 with
// shares 0.67 and 0.33, the second at 1 with 0.33 and 0.67, so the middle texel is split between
// them.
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

using Bytes = uint8_t __attribute__((vector_size(4)));
using Whole = int32_t __attribute__((vector_size(16)));

}  // namespace

Resampler::Resampler(IVec2 size, IVec2 new_size, int band, Rows take, int first_row, int end_row)
    : _size(size),
      _new_size(new_size),
      _band(std::max(band, 1)),
      _take(std::move(take)),
      _down(size.y),
      _rows_left(new_size.y, 0),
      _row(new_size.x),
      _end_row(end_row < 0 ? new_size.y : end_row),
      _first_done(first_row) {
  // Every new column takes as many old ones, those it does not cover with no share, so that all take the same turns.
  const std::vector<Span> across = SpansOf(size.x, new_size.x);
  for (const Span& span : across) _taps = std::max(_taps, int(span.shares.size()));
  for (const Span& span : across) {
    _first_column.push_back(span.first);
    _column_shares.insert(_column_shares.end(), span.shares.begin(), span.shares.end());
    _column_shares.resize(_column_shares.size() + _taps - span.shares.size(), 0.f);
  }
  // The room past the row stays zero: a last column with fewer shares than `_taps` reads on into
  // it, with no share.
  _texels.resize(size.x + _taps);
  const std::vector<Span> down = SpansOf(size.y, new_size.y);
  for (int y = first_row; y < _end_row; ++y) {
    // Only wanted rows are entered, in rising order, so an old row on the border adds nothing to a
    // neighbour that is not made, and Take completes a row before it adds to the next.
    for (size_t k = 0; k < down[y].shares.size(); ++k) _down[down[y].first + int(k)].push_back({y, down[y].shares[k]});
    _rows_left[y] = int(down[y].shares.size());
  }
  if (first_row < _end_row) {
    _first_taken = _next_row = down[first_row].first;
    _end_taken = down[_end_row - 1].first + int(down[_end_row - 1].shares.size());
  }
  // Since no side grows, a row goes into two new ones at most, and no more than two are begun at a time.
  for (std::vector<Lanes>& sums : _open) sums.assign(new_size.x, Lanes{});
  _done.reserve(size_t(_band) * new_size.x);
}

void Resampler::Take(std::span<const Pixel> rows) {
  Lanes* const texels = _texels.data();
  Lanes* const row_sums = _row.data();
  const int width = _size.x, new_width = _new_size.x;
  // Rows past the last one needed are ignored, as is an incomplete row at the end.
  for (size_t start = 0; start + width <= rows.size() && _next_row < _end_taken; start += width, ++_next_row) {
    const Pixel* source = &rows[start];
    for (int x = 0; x < width; ++x) {
      Bytes bytes;
      std::memcpy(&bytes, &source[x], sizeof bytes);
      texels[x] = __builtin_convertvector(bytes, Lanes);
    }
    const auto across = [&]<int kTaps>(int taps) {
      const float* shares = _column_shares.data();
      for (int x = 0; x < new_width; ++x, shares += taps) {
        const Lanes* texel = texels + _first_column[x];
        Lanes sum{};
        // A count fixed at compile time lets the loop be unrolled; 0 stands for a count known only
        // at run time.
        for (int k = 0; k < (kTaps ? kTaps : taps); ++k) sum += shares[k] * texel[k];
        row_sums[x] = sum;
      }
    };
    // Fitting to half the size or more, a new column takes two or three old ones.
    _taps == 2 ? across.operator()<2>(2) : _taps == 3 ? across.operator()<3>(3) : across.operator()<0>(_taps);
    for (const auto& [row, share] : _down[_next_row]) {
      Lanes* const sums = _open[row % 2].data();
      for (int x = 0; x < new_width; ++x) sums[x] += share * row_sums[x];
      if (--_rows_left[row] == 0) Finish(row, _open[row % 2]);
    }
  }
}

void Resampler::Finish(int row, std::vector<Lanes>& sums) {
  const size_t begun = _done.size();
  _done.resize(begun + sums.size());
  Pixel* texel = &_done[begun];
  constexpr Lanes kHalf{0.5f, 0.5f, 0.5f, 0.5f}, kLeast{}, kMost{255, 255, 255, 255};
  for (Lanes& sum : sums) {
    // The conversion cuts off fractions, so adding a half rounds: 127.5 becomes 128. The bounds
    // keep a sum slightly over 255 from wrapping.
    const Lanes rounded = __builtin_elementwise_min(__builtin_elementwise_max(sum + kHalf, kLeast), kMost);
    const Bytes bytes = __builtin_convertvector(__builtin_convertvector(rounded, Whole), Bytes);
    std::memcpy(texel++, &bytes, sizeof bytes);
    // The row after next has the same parity and adds to these sums, so they must start from zero.
    sum = Lanes{};
  }
  const int done = int(_done.size()) / _new_size.x;
  // The last row wanted goes out even if its band is not full.
  if (done < _band && row + 1 < _end_row) return;
  _take(_first_done, _done);
  _first_done += done;
  _done.clear();
}

std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size) {
  if (new_size == size) return pixels;
  std::vector<Pixel> result;
  result.reserve(size_t(new_size.x) * new_size.y);
  // With a band as high as the result, all rows come in one call.
  Resampler resampler(size, new_size, new_size.y,
                      [&](int, std::span<const Pixel> rows) { result.insert(result.end(), rows.begin(), rows.end()); });
  resampler.Take(pixels);
  return result;
}

IVec2 HalfOf(IVec2 size) { return glm::max(size / 2, 1); }

std::vector<Pixel> Halved(std::span<const Pixel> pixels, IVec2 size) {
  const IVec2 half = HalfOf(size);
  // In an image one texel wide or high the offset is 0, so the block counts the same texel twice
  // instead of reading outside.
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
