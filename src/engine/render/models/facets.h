// The triangles of a model's shape, with their normals and the edges between them, without colours. Turned parts go
// round in `sides` steps, and spheres from pole to pole in as many rings as keep their steps alike.
#pragma once

#include "engine/render/models/model.h"

namespace engine {

struct Facets {
  static constexpr int kNoFace = -1;
  static constexpr int kMostSides = 28;

  struct Corner {
    Vec3 position, normal;
    Vec2 uv;
    int part = 0;  // whose colour it has
  };
  // Corners in one place and turned nearly alike are one where edges are concerned: the seam of a turned part, the
  // spokes round its poles and where one part goes on from another lie within the surface. A crease is an edge of both
  // faces.
  struct Edge {
    int from, to;  // as the first face goes round
    int face, other_face = kNoFace;
    int across, other_across = 0;  // each face's corner across from the edge
  };

  explicit Facets(const std::vector<ModelPart>& parts, int sides = kMostSides);

  std::vector<Corner> corners;
  std::vector<std::array<int, 3>> faces;
  std::vector<Vec3> face_normals;
  std::vector<Edge> edges;

 private:
  void AddBox(Vec3 size);
  void AddTurned(std::span<const Vec2> profile, int sides);
  void AddQuad(int a, int b, int c, int d);
  void Place(const ModelPart& part, int index, size_t first_corner);
  void FindEdges();
};

}  // namespace engine
