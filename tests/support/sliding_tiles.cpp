/*
 * Searches outward from the given arrangement until home turns up, then follows the recorded
 * predecessors back to list the taps.
 */
#include "support/sliding_tiles.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

namespace SlidingTiles {

Field Home() {
  Field home{};
  for (int y = 0; y < 3; ++y) {
    // Row y = 2 gets 1 2 3; row y = 0 gets 7 8 and the gap, in cell 6.
    for (int x = 0; x < 3; ++x) home[CellOf(x, y)] = x == 2 && y == 0 ? 0 : (2 - y) * 3 + x + 1;
  }
  return home;
}

// Breadth first, over the arrangements that the gap's moves reach.
std::vector<int> PlanTaps(const Field& start) {
  const Field home = Home();
  std::map<Field, std::pair<Field, int>> came_from{{start, {start, -1}}};
  std::queue<Field> frontier({start});
  while (!frontier.empty() && !came_from.contains(home)) {
    const Field field = frontier.front();
    frontier.pop();
    const int gap = GapOf(field);
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = gap / 3 + dx, y = gap % 3 + dy;
      if (x < 0 || x > 2 || y < 0 || y > 2) continue;
      Field next = field;
      std::swap(next[gap], next[CellOf(x, y)]);
      // Only the first, shortest way to an arrangement is kept; emplace refuses later ones, so
      // none is queued twice.
      if (came_from.emplace(next, std::pair{field, CellOf(x, y)}).second) frontier.push(next);
    }
  }
  std::vector<int> taps;
  // If no moves lead home, at() throws std::out_of_range.
  for (Field at = home; at != start; at = came_from.at(at).first) taps.insert(taps.begin(), came_from.at(at).second);
  return taps;
}

}  // namespace SlidingTiles
