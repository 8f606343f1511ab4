// The one shape that all colliders and queries are made of, and the geometry on it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A convex outline grown by a radius: one point is a circle, two are a segment or a capsule, more are a polygon.
class Convex {
 public:
  static constexpr size_t kMaxPoints = 8;

  // Takes the points in either winding.
  explicit Convex(std::span<const Vec2> points, float radius = 0);
  static Convex Circle(Vec2 center, float radius) { return Convex({&center, 1}, radius); }
  static Convex Capsule(Vec2 a, Vec2 b, float radius) { return Convex(std::array{a, b}, radius); }
  // The capsule that fills a box turned by `degrees`; it lies along the longer side.
  static Convex CapsuleIn(Vec2 center, Vec2 size, float degrees);
  static Convex Box(Vec2 center, Vec2 size, float degrees);

  // Anticlockwise.
  std::span<const Vec2> Points() const { return {_points.data(), _count}; }
  float Radius() const { return _radius; }
  Rect Bounds() const;

  // `point` itself if it is inside.
  Vec2 NearestTo(Vec2 point) const;
  bool Overlaps(const Convex& other) const;

  struct Impact {
    float distance = 0;
    Vec2 point;   // on the obstacle
    Vec2 normal;  // out of the obstacle
  };
  // Where this shape first touches `obstacle` when moved along the unit vector `direction`. A shape that starts in
  // touch does so at distance 0, with the normal against the direction.
  std::optional<Impact> Sweep(Vec2 direction, float reach, const Convex& obstacle) const;

 private:
  std::array<Vec2, kMaxPoints> _points;
  size_t _count;
  float _radius;
};

// There must be at least one.
Rect BoundsOf(std::span<const Convex> shapes);

// Twice the area of an outline; positive if it runs anticlockwise.
float SignedDoubleArea(std::span<const Vec2> outline);

// Cuts an outline, concave or not and in either winding, into convex polygons of at most Convex::kMaxPoints corners.
// Repeated points are skipped, and an outline without area gives nothing.
std::vector<std::vector<Vec2>> CutIntoConvex(std::span<const Vec2> outline);

}  // namespace engine
