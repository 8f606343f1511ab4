// A route is a line through points, straight or curved, that is measured so that it can be travelled at a constant
// speed. Any list of points makes one: a single point and points that repeat are fine.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathShape { Straight, CatmullRom };

class Route {
 public:
  Route() = default;
  Route(std::span<const Vec3> points, PathShape shape);

  float Length() const { return _samples.empty() ? 0 : _samples.back().distance; }
  // Stops at both ends, exactly on their points.
  Vec3 PointAt(float distance) const;
  // How far along the route one of the given points lies.
  float DistanceTo(size_t point) const { return _point_distances[point]; }

 private:
  struct Sample {
    Vec3 position;
    float distance = 0;
  };

  void Extend(Vec3 position);
  void ExtendCurved(std::span<const Vec3> corners, size_t to);

  std::vector<Sample> _samples;
  std::vector<float> _point_distances;
};

}  // namespace engine
