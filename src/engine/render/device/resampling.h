// Smaller copies of premultiplied texels, rows in either order.
#pragma once

#include <span>
#include <vector>

#include "engine/render/page.h"

namespace engine {

// Each texel the mean of the texels that it covers, in part or whole. No side grows. It takes the rows in order, a
// band at a time, and holds no more of them than it is taking.
class Resampler {
 public:
  Resampler(IVec2 size, IVec2 new_size);
  void Take(std::span<const Pixel> rows);
  // Once all rows have been taken.
  std::vector<Pixel> TakeResult() { return std::move(_result); }

 private:
  struct Share {
    int row;  // of the result
    float share;
  };

  IVec2 _size, _new_size;
  std::vector<std::vector<std::pair<int, float>>> _across;  // for each new column: its columns and their shares
  std::vector<std::vector<Share>> _down;                    // for each row: the new rows that it goes into
  std::vector<int> _rows_left;                              // of each new row, still to be taken
  std::vector<std::pair<int, std::vector<Vec4>>> _open;     // new rows begun and not done
  std::vector<Pixel> _result;
  std::vector<Vec4> _row;
  int _next_row = 0;
};

std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size);

// Each texel the mean of a block of two by two. A last odd row or column is left out.
IVec2 HalfOf(IVec2 size);
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, IVec2 size);

}  // namespace engine
