// A line drawn smoothly through the points that it is given: a curve for each axis with a key at every point (key i at
// time i), and between two neighbours d apart, (d / lineSegmentSize) - 1 vertices at even times. It is rebuilt only
// when its points change, and then only from the points that changed on: a finger's line grows at its end, frame by
// frame, to thousands of points. The Line on its node draws it, in world space.
#pragma once

#include "engine/prelude.h"
#include "engine/render/line.h"

// Marks a point of a curved line.
class CurvedLinePoint : public Component {
 public:
  AUTHORED(CurvedLinePoint, Component);
};

class CurvedLineRenderer : public Component {
 public:
  AUTHORED(CurvedLineRenderer, Component, lineSegmentSize, lineWidth, linePositions);

  static constexpr float kSamePoint = 9.99999944e-11f;  // a squared distance

  void AddManualPoint(Ref<CurvedLinePoint> point) { linePositions.push_back(point->GetNode()->Position()); }
  void Clear() { linePositions.clear(); }
  // The length of the line as last drawn, in the x-y plane.
  float GetLenght() const;
  int Rebuilds() const { return _rebuilds; }

  // The vertices of the smoothed line through these points.
  static std::vector<Vec3> Smooth(std::span<const Vec3> points, float segment);

  float lineSegmentSize = 0.15f;
  float lineWidth = 0.1f;
  std::vector<Vec3> linePositions;

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  // The first point that differs from the last rebuild's, or the number of points that both have.
  size_t FirstChanged() const;
  void Rebuild(size_t changed);

  Ref<Line> line;
  std::vector<Vec3> linePositionsOld;  // the points of the last rebuild
  std::vector<size_t> _stretches;      // where the vertices from each point to the next begin
  std::vector<float> _lengths;         // the length of the line up to each of those
  float _segment = 0;                  // the segment size of the last rebuild, 0 when it was not smoothed
  float _length = 0;
  int _rebuilds = 0;
};
