/*
 * Turns points into samples that know their distance from the start, so a place is found by
 * distance and not by curve parameter. Curved legs are cut into short straight pieces. Without
 * points the length is 0 and PointAt gives the origin.
 */
#include "engine/animation/tween/route.h"

namespace engine {
namespace {

constexpr int kSamplesPerCurvedLeg = 24;
constexpr float kSamePlace = 1e-4f;

bool SamePlace(Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePlace; }

// Passes exactly through `from` at t = 0 and `to` at t = 1; the outer points only bend it.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 cubic = 3.f * (from - to) + after - before;
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

Route::Route(std::span<const Vec3> points, PathShape shape) {
  // A repeated point would tie a small loop into the curve.
  std::vector<Vec3> corners(points.begin(), points.end());
  corners.erase(std::unique(corners.begin(), corners.end(), SamePlace), corners.end());

  size_t corner = 0;
  for (const Vec3& point : points) {
    // Compares with the last kept corner, just as std::unique does, so that `corner` stays in step
    // with the list.
    if (!SamePlace(point, corners[corner])) {
      ++corner;
      if (shape == PathShape::CatmullRom) ExtendCurved(corners, corner);
    }
    Extend(point);
    _point_distances.push_back(Length());
  }
}

Vec3 Route::PointAt(float distance) const {
  if (_samples.empty()) return {};
  // The next sample lies strictly beyond the distance, so the two never coincide in Unlerp.
  const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
  if (next == _samples.begin()) return next->position;
  const Sample& from = next[-1];
  if (next == _samples.end()) return from.position;
  return Lerp(from.position, next->position, Unlerp(from.distance, next->distance, distance));
}

void Route::Extend(Vec3 position) {
  const float step = _samples.empty() ? 0 : glm::distance(_samples.back().position, position);
  _samples.push_back({position, Length() + step});
}

void Route::ExtendCurved(std::span<const Vec3> corners, size_t to) {
  const Vec3 start = corners[to - 1];
  const Vec3 end = corners[to];
  // Beyond its ends the route is taken to go straight on.
  const Vec3 before = to >= 2 ? corners[to - 2] : 2.f * start - end;
  const Vec3 after = to + 1 < corners.size() ? corners[to + 1] : 2.f * end - start;
  // Only the inside of the leg; the constructor adds its end.
  for (int i = 1; i < kSamplesPerCurvedLeg; ++i) {
    Extend(CatmullRom(before, start, end, after, float(i) / kSamplesPerCurvedLeg));
  }
}

}  // namespace engine
