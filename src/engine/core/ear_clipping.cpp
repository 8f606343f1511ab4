/*
 * Splits an outline, wound either way, into triangles of indices into that outline. A crossing
 * outline is reported and gets no triangles, and fewer than three corners give an empty result.
 * Otherwise one corner at a time is cut off, as long as its triangle holds no other remaining
 * corner.
 */
#include "engine/core/ear_clipping.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float kFlat = 1e-9f;  // of twice a triangle's area, in squared units

// Twice the signed area of abc: (0,0), (1,0), (0,1) gives 1, and swapping two corners gives -1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float abc = Cross(a, b, c), abd = Cross(a, b, d), cda = Cross(c, d, a), cdb = Cross(c, d, b);
  const auto on = [](Vec2 p, Vec2 q, Vec2 r) {  // r on the segment pq, given that the three are in a line
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  // A proper crossing: each segment has its ends strictly on opposite sides of the other's line.
  // The test after it catches ends that touch and segments that overlap in a line.
  if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return true;
  return (std::abs(abc) <= kFlat && on(a, b, c)) || (std::abs(abd) <= kFlat && on(a, b, d)) ||
         (std::abs(cda) <= kFlat && on(c, d, a)) || (std::abs(cdb) <= kFlat && on(c, d, b));
}

// In the triangle or on its edges.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float turn) {
  return turn * Cross(a, b, p) >= -kFlat && turn * Cross(b, c, p) >= -kFlat && turn * Cross(c, a, p) >= -kFlat;
}

}  // namespace

bool CrossesItself(std::span<const Vec2> corners) {
  std::vector<Vec2> outline;  // without repeated points, which make edges of no length
  for (const Vec2& corner : corners) {
    if (outline.empty() || corner != outline.back()) outline.push_back(corner);
  }
  while (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
  const size_t n = outline.size();
  if (n < 4) return false;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    // Starting at i + 2 skips the next edge, which always shares a corner with this one. Each
    // remaining pair is tested once.
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // they share the first corner
      if (SegmentsMeet(a, b, outline[j], outline[(j + 1) % n])) return true;
    }
  }
  return false;
}

EarClipping ClipEars(std::span<const Vec2> outline) {
  EarClipping result;
  if (outline.size() < 3) return result;
  if (CrossesItself(outline)) {
    result.crosses_itself = true;
    return result;
  }
  float doubled = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    doubled += a.x * b.y - b.x * a.y;
  }
  // Only the sign of the area is used. Multiplying by turn makes convex corners positive for both
  // windings, and the triangles keep the winding of the outline.
  const float turn = doubled < 0 ? -1.f : 1.f;

  std::vector<int> rest(outline.size());
  std::iota(rest.begin(), rest.end(), 0);
  const auto is_ear = [&](size_t at) {
    const size_t count = rest.size();
    const Vec2 a = outline[rest[(at + count - 1) % count]], b = outline[rest[at]], c = outline[rest[(at + 1) % count]];
    if (turn * Cross(a, b, c) <= kFlat) return false;  // turning back, or flat
    for (size_t other = 0; other < count; ++other) {
      if (other == at || other == (at + 1) % count || other == (at + count - 1) % count) continue;
      const Vec2 p = outline[rest[other]];
      // Repeated points in a row are allowed in the outline; without this, such a twin would lie
      // on the triangle's corner and block the ear.
      if (p == a || p == b || p == c) continue;  // a repeated corner of this very triangle
      if (InTriangle(p, a, b, c, turn)) return false;
    }
    return true;
  };
  // Each pass removes one corner, so n corners give at most n - 2 triangles. The square (0,0),
  // (1,0), (1,1), (0,1) gives {3, 0, 1}, then {3, 1, 2} from the remaining 1, 2, 3.
  while (rest.size() >= 3) {
    size_t ear = 0;
    while (ear < rest.size() && !is_ear(ear)) ++ear;
    if (ear == rest.size()) break;  // what remains has no area
    const size_t count = rest.size();
    result.triangles.push_back({rest[(ear + count - 1) % count], rest[ear], rest[(ear + 1) % count]});
    rest.erase(rest.begin() + ptrdiff_t(ear));
  }
  return result;
}

}  // namespace engine
