// The triangles of a model, with their normals and the edges between them.
#pragma once

#include "engine/render/models/model.h"

namespace engine {

struct Facets {
  static constexpr int kNoFace = -1;

  struct Corner {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
  };
  struct Edge {
    int from, to;
    int face, other_face = kNoFace;
  };

  explicit Facets(const std::vector<ModelPart>& parts);

  std::vector<Corner> corners;
  std::vector<std::array<int, 3>> faces;
  std::vector<Vec3> face_normals;
  std::vector<Edge> edges;

 private:
  void AddBox(Vec3 size);
  void AddTurned(std::span<const Vec2> profile);
  void AddQuad(int a, int b, int c, int d);
  void Place(const ModelPart& part, size_t first_corner);
  void FindEdges();
};

}  // namespace engine
