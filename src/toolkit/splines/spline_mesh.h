// Gives the Mesh on its node the shape of a flat ribbon along a path. The two nodes share one pose.
#pragma once

#include "engine/render/mesh.h"
#include "toolkit/splines/spline.h"

class SplineMesh : public Component {
 public:
  AUTHORED(SplineMesh, Component, path, lineWidth, divisionsPerCurve, uvTiling, isRealTime);
  BINDABLE(Build);

  void Build();
  void GenerateMesh();
  void DisplayMesh();
  float separationBetweenDivisions() const {
    return path->percentagePerSection() / static_cast<float>(divisionsPerCurve);
  }

  Ref<CubicBezierSpline> path;
  float lineWidth = 0.1f;  // to either side
  int divisionsPerCurve = Spline::divisionsPerCurve;
  float uvTiling = 1;  // the divisions that the picture stretches over
  bool isRealTime = false;

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;

 private:
  void OnFirstFrame() override { Build(); }
  void OnFrame() override;
  Vec3 EdgePoint(int division, float side) const;
};
