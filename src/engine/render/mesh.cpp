/*
 * Draws a shared geometry with the material's tiling and offset and a soft outline, and reads and
 * writes it as plain lists, so that loaded data passes the same checks as geometry made in code.
 */
#include "engine/render/mesh.h"

namespace engine {
namespace {

struct AuthoredGeometry {
  std::vector<Vec3> points;
  std::vector<int> triangles;
  std::vector<Vec2> uvs;

  RECORD(points, triangles, uvs);
};

// Smooths the outline with a strip that fades out over one pixel.
void AddFringe(const Geometry& geometry, float pixel, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  for (auto [from, to] : geometry.Rim()) {
    const Vec2 along = Normalized(Vec2(vertices[to].position - vertices[from].position));
    // The inside lies left of a rim edge, so its right side faces out: an edge along (1, 0) fades
    // towards (0, -1).
    const Vec3 outwards = Vec3(along.y, -along.x, 0) * pixel;
    const int outer = int(vertices.size());
    for (int inner : {from, to}) vertices.push_back({vertices[inner].position + outwards, vertices[inner].uv, kClear});
    indices.insert(indices.end(), {from, outer, outer + 1, from, outer + 1, to});
  }
}

}  // namespace

REGISTER(Mesh);

void Coding<Asset<Geometry>>::Read(Asset<Geometry>& geometry, const Data& data, FieldReader& reader) {
  AuthoredGeometry lists;
  Coding<AuthoredGeometry>::Read(lists, data, reader);
  // The constructor checks the lists, and what it throws is reported against the data being read.
  try {
    geometry = Geometry::Make(lists.points, lists.triangles, lists.uvs);
  } catch (const std::invalid_argument& error) {
    data.Fail(error.what());
  }
}

Data Coding<Asset<Geometry>>::Write(const Asset<Geometry>& geometry, const FieldWriter& writer) {
  if (!geometry) return {};
  return Coding<AuthoredGeometry>::Write({geometry->Points(), geometry->Triangles(), geometry->Uvs()}, writer);
}

void Mesh::Draw(Batch& batch) {
  const float pixels_per_unit = batch.PixelsPerUnit();
  // Zero pixels to a unit would give the fringe an endless width.
  if (!geometry || pixels_per_unit <= 0) return;
  std::vector<Vertex> vertices(geometry->Points().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {geometry->Points()[i], geometry->Uvs()[i] * material.tiling + material.offset};
  }
  // A copy, as AddFringe appends to it and other meshes may share the geometry.
  std::vector<int> indices = geometry->Triangles();
  AddFringe(*geometry, 1 / pixels_per_unit, vertices, indices);
  batch.AddTriangles(material.GetPage(), vertices, indices);
}

}  // namespace engine
