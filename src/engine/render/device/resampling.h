// Smaller copies of premultiplied texels, rows in either order.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/page.h"

namespace engine {

// Each texel the mean of the texels that it covers, in part or whole. No side grows. It takes the rows in order, a
// band at a time, and hands on the new rows in order as soon as they are done, `band` rows at a time (the last band
// may be shorter), so that neither the old nor the new texels need all be held at once. It may make only the new
// rows from `first_row` to `end_row`, from the old rows that they cover, and those are the same texels as when all
// are made.
class Resampler {
 public:
  using Rows = std::function<void(int first, std::span<const Pixel> rows)>;

  Resampler(IVec2 size, IVec2 new_size, int band, Rows take, int first_row = 0, int end_row = -1);
  // The old rows that it takes, from the first.
  int FirstRowTaken() const { return _first_taken; }
  int RowsTaken() const { return _end_taken - _first_taken; }
  void Take(std::span<const Pixel> rows);

 private:
  struct Share {
    int row;  // of the result
    float share;
  };
  // The four channels of a texel, worked on at once.
  using Lanes = float __attribute__((vector_size(16)));

  void Finish(int row, std::vector<Lanes>& sums);

  IVec2 _size, _new_size;
  int _band;
  Rows _take;
  int _taps = 1;                            // of old columns for each new one
  std::vector<int> _first_column;           // of each new column
  std::vector<float> _column_shares;        // of the old columns in each new one, `_taps` each
  std::vector<std::vector<Share>> _down;    // for each row: the new rows that it goes into
  std::vector<int> _rows_left;              // of each new row, still to be taken
  std::array<std::vector<Lanes>, 2> _open;  // the sums of the new rows begun, by row parity
  std::vector<Lanes> _texels, _row;         // of the row being taken, then across
  std::vector<Pixel> _done;                 // new rows not yet handed on
  int _end_row, _first_taken = 0, _end_taken = 0, _next_row = 0, _first_done;
};

std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size);

// Each texel the mean of a block of two by two. A last odd row or column is left out.
IVec2 HalfOf(IVec2 size);
std::vector<Pixel> Halved(std::span<const Pixel> pixels, IVec2 size);

}  // namespace engine
