// Triangles for a Mesh to show. A geometry never changes, so many meshes can share one.
#pragma once

#include <span>
#include <vector>

#include "engine/content/catalog.h"
#include "engine/core/math.h"

namespace engine {

class Geometry {
 public:
  // A stretch of the rim, with the inside on its left.
  struct Edge {
    int from, to;
  };

  // `triangles` holds three indices of points for each. Without `uvs`, a point's x and y serve.
  // Throws std::invalid_argument if the lists do not fit together.
  Geometry(std::vector<Vec3> points, std::vector<int> triangles, std::vector<Vec2> uvs = {});
  static Asset<Geometry> Make(std::vector<Vec3> points, std::vector<int> triangles, std::vector<Vec2> uvs = {});

  const std::vector<Vec3>& Points() const { return _points; }
  const std::vector<int>& Triangles() const { return _triangles; }
  const std::vector<Vec2>& Uvs() const { return _uvs; }
  const Rect& Bounds() const { return _bounds; }
  // The edges that belong to one triangle only, as seen along z.
  std::span<const Edge> Rim() const { return _rim; }

 private:
  void FindRim();

  std::vector<Vec3> _points;
  std::vector<int> _triangles;
  std::vector<Vec2> _uvs;
  Rect _bounds;
  std::vector<Edge> _rim;
};

}  // namespace engine
