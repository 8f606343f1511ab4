/*
 * Samples the path at even parameters, pushes each sample out to both sides, and hands the
 * resulting quads to the Mesh.
 */
#include "toolkit/splines/spline_mesh.h"

REGISTER(SplineMesh);

void SplineMesh::OnFrame() {
  if (isRealTime) Build();
}

void SplineMesh::Build() {
  GenerateMesh();
  DisplayMesh();
}

Vec3 SplineMesh::EdgePoint(int division, float side) const {
  const float t = separationBetweenDivisions() * static_cast<float>(division);
  // The perpendicular points right, so side 1 is the right edge and -1 the left; the ribbon is
  // twice lineWidth across.
  return path->GetPointInCurve(t) + Normalized(path->PerpendicularOfPoint(t)) * side * lineWidth;
}

void SplineMesh::GenerateMesh() {
  vertices.clear();
  uvs.clear();
  const float offset = 1 / uvTiling;
  for (int k = 0; k < path->curveCount() * divisionsPerCurve; ++k) {
    const Vec3 topLeft = EdgePoint(k, -1), topRight = EdgePoint(k + 1, -1);
    const Vec3 bottomLeft = EdgePoint(k, 1), bottomRight = EdgePoint(k + 1, 1);
    // The right edge is not wrapped itself: with uvTiling 4, division 3 runs from 0.75 to 1, not
    // back to 0.
    const float left = Wrap(offset * static_cast<float>(k), 1), right = left + offset;
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft});
    uvs.insert(uvs.end(), {{left, 1}, {right, 1}, {right, 0}, {right, 0}, {left, 0}, {left, 1}});
  }
  // Quads share no vertices, so the indices simply count up.
  triangles.resize(vertices.size());
  std::iota(triangles.begin(), triangles.end(), 0);
}

void SplineMesh::DisplayMesh() { GetNode()->GetOrAdd<Mesh>()->geometry = Geometry::Make(vertices, triangles, uvs); }
