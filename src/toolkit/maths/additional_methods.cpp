/*
 * Finds crossings from cross products, which are zero for parallel directions;
 * isLineCollideVerticles builds on the two static tests and keeps what it finds in the component's
 * fields.
 */
#include "toolkit/maths/additional_methods.h"

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

REGISTER(AdditionalMethods);

bool AdditionalMethods::LineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 a = p2 - p1, b = p3 - p4, c = p1 - p3;
  const float whole = Cross(b, a);
  // The parts are left undivided, so their range flips with the sign of whole: (0, 0)-(2, 2)
  // against (0, 2)-(2, 0) gives whole -8 and both parts -4, halfway along each.
  const auto within = [whole](float part) { return part >= std::min(whole, 0.f) && part <= std::max(whole, 0.f); };
  return whole != 0 && within(Cross(c, b)) && within(Cross(a, c));
}

Vec2 AdditionalMethods::LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2) {
  const float whole = Cross(pe1 - ps1, pe2 - ps2);
  if (whole == 0) throw std::domain_error("Lines are parallel");
  return Extrapolate(ps1, pe1, Cross(ps2 - ps1, pe2 - ps2) / whole);
}

bool AdditionalMethods::isLineCollide(std::span<const Vec3> points) {
  const size_t count = points.size();
  // Stops short of the segment just before the newest: the two share a point, which would count as
  // a crossing. Fewer than four points give false.
  for (size_t i = 1; i + 2 < count; ++i) {
    if (LineSegmentIntersection(points[i - 1], points[i], points[count - 2], points[count - 1])) return true;
  }
  return false;
}

bool AdditionalMethods::isLineCollideVerticles(std::span<const Vec2> pointsList, Vec2 line_start, Vec2 line_end) {
  for (size_t i = 1; i < pointsList.size(); ++i) {
    const Vec2 from = pointsList[i - 1], to = pointsList[i];
    if (!LineSegmentIntersection(from, to, line_start, line_end)) continue;
    const std::tuple crossing(LineIntersectionPoint(from, to, line_start, line_end), from, to);
    if (!std::exchange(get_IntersectionPoint_1, true))
      std::tie(IntersectionPoint_1, segment_1_start, segment_1_end) = crossing;
    // The first crossing raises this flag too but leaves the second set unfilled, so the flag
    // alone does not tell that a second was found.
    if (std::exchange(get_IntersectionPoint_2, true))
      std::tie(IntersectionPoint_2, segment_2_start, segment_2_end) = crossing;
    return true;
  }
  return false;
}
