/*
 * Checks that ClipEars cuts an outline into triangles whose corners are indices into that outline,
 * and that it gives no triangles for one that crosses itself. The signed areas of the triangles
 * are summed and compared with the outline's own area, so a lost or flipped triangle shifts the
 * sum.
 */
#include "engine/core/ear_clipping.h"

#include "engine/probe.h"

namespace probes {
namespace {

// Half the cross product of two sides is positive for an anticlockwise triangle and negative for a
// clockwise one: {0, 0}, {4, 0}, {4, 4} gives 4 * 4 / 2 = 8.
float AreaOf(const EarClipping& cut, std::span<const Vec2> outline) {
  float area = 0;
  for (const auto& [a, b, c] : cut.triangles) {
    const Vec2 p = outline[a], q = outline[b], r = outline[c];
    area += ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
  }
  return area;
}

TEST(EarClipping, CoversTheOutlineInItsOwnWindingAndKeepsFlatCorners) {
  const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 2}, {1, 4}, {0, 4}};  // a bite out of the top
  const std::vector<Vec2> flat{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};  // a corner on the bottom edge
  // The bite takes 2 * 2 / 2 = 2 from the 4 by 4 square and leaves 14; walked backwards, the same
  // shape must give -14.
  const struct {
    std::vector<Vec2> outline;
    float area;
  } kCases[] = {
      {notched, 14},
      {{notched.rbegin(), notched.rend()}, -14},
      {flat, 4},
      {{{0, 0}, {1, 0}, {2, 0}}, 0},
      {{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},  // a repeated point
  };
  for (const auto& [outline, area] : kCases) {
    const EarClipping cut = ClipEars(outline);
    EXPECT_FALSE(cut.crosses_itself);
    EXPECT_NEAR(AreaOf(cut, outline), area, 1e-4f) << outline.size() << " corners";
    // An upper bound, since a repeated point or an outline without area may need fewer triangles.
    EXPECT_LE(cut.triangles.size(), outline.size() - 2);
    for (const auto& triangle : cut.triangles) {
      for (const int corner : triangle) EXPECT_LT(size_t(corner), outline.size());
    }
  }
  // The corner on the straight edge is a corner of a triangle, not dropped.
  const EarClipping cut = ClipEars(flat);
  EXPECT_TRUE(std::ranges::any_of(cut.triangles, [](const auto& t) { return std::ranges::count(t, 1) > 0; }));
}

TEST(EarClipping, SaysWhenTheOutlineCrossesItselfAndCutsNothingThen) {
  // The first and third sides meet at {1, 1}.
  const std::vector<Vec2> bow{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const std::vector<Vec2> pinched{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}};  // touches its bottom edge
  for (const auto& outline : {bow, pinched}) {
    const EarClipping cut = ClipEars(outline);
    EXPECT_TRUE(cut.crosses_itself);
    EXPECT_TRUE(cut.triangles.empty());
  }
  EXPECT_FALSE(CrossesItself(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}}));
}

TEST(EarClipping, AlwaysEndsOnALongJaggedOutline) {
  std::vector<Vec2> saw;
  for (int i = 0; i <= 200; ++i) saw.push_back({float(i), i % 2 ? 1.f : 0.2f});
  saw.push_back({200, -5});
  saw.push_back({0, -5});
  const EarClipping cut = ClipEars(saw);
  EXPECT_FALSE(cut.crosses_itself);
  // 201 points along the teeth and 2 below make 203 corners, so exactly 201 triangles.
  EXPECT_EQ(cut.triangles.size(), saw.size() - 2);
}

}  // namespace
}  // namespace probes
