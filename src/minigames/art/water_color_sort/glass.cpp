/*
 * Finds the level at which a given area of water stands in a leaning flask. The constructor turns
 * a rectangle into a closed outline, AreaBelow cuts that outline along a level and measures the
 * part beneath, and LevelHolding searches with AreaBelow for the level that fits.
 */
#include "minigames/art/water_color_sort/glass.h"

#include <algorithm>

namespace Game::DrawClub::WaterColorSort::Scripts {
namespace {

constexpr int kBottomSegments = 24;

float LevelOf(Vec2 point, float degrees) { return Rotated(point, degrees).y; }

// Twice the area, positive when the outline runs anticlockwise.
float DoubleArea(const std::vector<Vec2>& outline) {
  float sum = 0;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    sum += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
  return sum;
}

}  // namespace

Glass::Glass(const Rect& inside) {
  const float radius = inside.Width() / 2, x = inside.Center().x;
  // With a width of 2 and a bottom at y = 0 the centre lies at 1, so the curve just touches 0. A
  // rectangle lower than its radius has the centre held at the mouth.
  const float centre = std::min(inside.min.y + radius, inside.max.y);
  _outline = {{inside.max.x, inside.max.y}, {inside.min.x, inside.max.y}};
  for (int i = 0; i <= kBottomSegments; ++i) {
    const float degrees = 180 + 180 * static_cast<float>(i) / kBottomSegments;
    _outline.push_back(Vec2(x, centre) + radius * Direction(degrees));
  }
}

float Glass::AreaBelow(float level, float degrees) const {
  // The outline cut by the level: what lies under it, and where its edges cross it.
  std::vector<Vec2> under;
  for (size_t i = 0, j = _outline.size() - 1; i < _outline.size(); j = i++) {
    const Vec2 from = _outline[j], to = _outline[i];
    const float a = LevelOf(from, degrees) - level, b = LevelOf(to, degrees) - level;
    // Opposite signs mean the edge crosses the level, and also keep the divisor from being zero.
    // From 1 below to 3 above, the fraction is -1 / -4, a quarter of the way. The crossing goes in
    // before the end point, so the cut outline keeps its order.
    if ((a < 0) != (b < 0)) under.push_back(from + (to - from) * (a / (a - b)));
    if (b < 0) under.push_back(to);
  }
  return under.size() < 3 ? 0 : DoubleArea(under) / 2;
}

float Glass::LevelHolding(float area, float degrees) const {
  float low = Lowest(degrees), high = Highest(degrees);
  if (area <= 0) return low;
  if (area >= AreaBelow(high, degrees)) return high;
  // The area below low stays under the one sought and the area below high reaches it, which is why
  // high is returned.
  for (int halving = 0; halving < 40 && high - low > 1e-5f; ++halving) {
    const float middle = (low + high) / 2;
    (AreaBelow(middle, degrees) < area ? low : high) = middle;
  }
  return high;
}

float Glass::Lowest(float degrees) const {
  return std::ranges::min(_outline | std::views::transform([degrees](Vec2 p) { return LevelOf(p, degrees); }));
}

float Glass::Highest(float degrees) const {
  return std::ranges::max(_outline | std::views::transform([degrees](Vec2 p) { return LevelOf(p, degrees); }));
}

float Glass::Reach(float degrees) const {
  return std::ranges::max(_outline |
                          std::views::transform([degrees](Vec2 p) { return std::abs(Rotated(p, degrees).x); }));
}

}  // namespace Game::DrawClub::WaterColorSort::Scripts
