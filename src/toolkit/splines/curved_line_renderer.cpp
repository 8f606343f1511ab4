#include "toolkit/splines/curved_line_renderer.h"

#include "engine/core/curve.h"

REGISTER(CurvedLinePoint);
REGISTER(CurvedLineRenderer);

namespace {

// A curve through one axis of the points, key i at time i, each key's slope that of the line through its neighbours.
Curve AxisThrough(std::span<const Vec3> points, int axis) {
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Curve::Key> keys;
  for (int i = 0; i <= last; ++i) {
    const float before = points[std::max(i - 1, 0)][axis], after = points[std::min(i + 1, last)][axis];
    const float slope = (after - before) / static_cast<float>(std::min(i + 1, last) - std::max(i - 1, 0));
    keys.push_back({.time = float(i), .value = points[i][axis], .slope_in = slope, .slope_out = slope});
  }
  return Curve(std::move(keys));
}

}  // namespace

std::vector<Vec3> CurvedLineRenderer::Smooth(std::span<const Vec3> points, float segment) {
  if (points.size() < 2 || segment <= 0) return {points.begin(), points.end()};
  const std::array<Curve, 3> axes = {AxisThrough(points, 0), AxisThrough(points, 1), AxisThrough(points, 2)};
  std::vector<Vec3> vertices;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    vertices.push_back(points[i]);
    const int inserted = static_cast<int>(glm::distance(points[i], points[i + 1]) / segment) - 1;
    for (int k = 1; k <= inserted; ++k) {
      const float time = float(i) + float(k) / float(inserted + 1);
      vertices.emplace_back(axes[0].At(time), axes[1].At(time), axes[2].At(time));
    }
  }
  vertices.push_back(points.back());
  return vertices;
}

void CurvedLineRenderer::OnCreated() {
  line = Get<Line>();
  line->world_space = true;
  line->points.clear();
}

bool CurvedLineRenderer::Changed() const {
  if (linePositions.size() != linePositionsOld.size()) return true;
  for (size_t i = 0; i < linePositions.size(); ++i) {
    const Vec3 moved = linePositions[i] - linePositionsOld[i];
    if (glm::dot(moved, moved) >= kSamePoint) return true;
  }
  return false;
}

void CurvedLineRenderer::OnLateFrame() {
  if (!Changed()) return;
  line->points = Smooth(linePositions, lineSegmentSize);
  line->width = lineWidth;
  linePositionsOld = linePositions;
  ++_rebuilds;
}

float CurvedLineRenderer::GetLenght() const {
  float length = 0;
  for (size_t i = 1; i < line->points.size(); ++i)
    length += glm::distance(Vec2(line->points[i - 1]), Vec2(line->points[i]));
  return length;
}
