// The drawing club's tile puzzle as a player reasons about it: the number in each cell, 0 for the gap, by column and
// row (row 0 at the bottom), and the fewest taps that bring every tile home.
#pragma once

#include <array>
#include <vector>

namespace SlidingTiles {

using Field = std::array<int, 9>;

inline int CellOf(int x, int y) { return x * 3 + y; }
inline int GapOf(const Field& field) { return static_cast<int>(std::ranges::find(field, 0) - field.begin()); }

// 1 2 3 along the top, the gap at the bottom right.
Field Home();
// Each tap names the cell of the tile that slides into the gap; none when it is home already.
std::vector<int> PlanTaps(const Field& start);

}  // namespace SlidingTiles
