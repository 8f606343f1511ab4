#include "toolkit/splines/curved_line_renderer.h"

REGISTER(CurvedLinePoint);
REGISTER(CurvedLineRenderer);

namespace {

// The smoothed line is, for each axis, the cubic through the points with key i at time i and each key's slope that
// of the line through its neighbours. A stretch between two points depends only on them and on their neighbours, so
// a line that grows at its end is rebuilt from the stretch before its last point on.
class Smoothing {
 public:
  Smoothing(std::span<const Vec3> points, float segment)
      : _points(points), _last(static_cast<int>(points.size()) - 1), _segment(segment) {}

  // The vertices of the stretch from point i to the next: the point itself, then those between.
  void AddStretch(int i, std::vector<Vec3>& vertices) const {
    vertices.push_back(_points[size_t(i)]);
    const int inserted = static_cast<int>(glm::distance(_points[size_t(i)], _points[size_t(i) + 1]) / _segment) - 1;
    for (int k = 1; k <= inserted; ++k) {
      const float time = float(i) + float(k) / float(inserted + 1);
      vertices.emplace_back(At(time, 0), At(time, 1), At(time, 2));
    }
  }

 private:
  float Slope(int i, int axis) const {
    const int before = std::max(i - 1, 0), after = std::min(i + 1, _last);
    return (_points[size_t(after)][axis] - _points[size_t(before)][axis]) / static_cast<float>(after - before);
  }

  // As a curve of those keys gives it, to the last bit: a time rounded up onto a key reads that key's value.
  float At(float time, int axis) const {
    int next = static_cast<int>(time) + 1;
    while (next <= _last && float(next) <= time) ++next;
    const int from = next - 1;
    const float value = _points[size_t(from)][axis];
    if (next > _last) return value;
    const float span = float(next) - float(from);
    const float t = (time - float(from)) / span;
    const float rest = 1 - t;
    return value + (_points[size_t(next)][axis] - value) * t * t * (3 - 2 * t) +
           span * t * rest * (Slope(from, axis) * rest - Slope(next, axis) * t);
  }

  std::span<const Vec3> _points;
  int _last;
  float _segment;
};

}  // namespace

std::vector<Vec3> CurvedLineRenderer::Smooth(std::span<const Vec3> points, float segment) {
  if (points.size() < 2 || segment <= 0) return {points.begin(), points.end()};
  const Smoothing smoothing(points, segment);
  std::vector<Vec3> vertices;
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) smoothing.AddStretch(i, vertices);
  vertices.push_back(points.back());
  return vertices;
}

void CurvedLineRenderer::OnCreated() {
  line = Get<Line>();
  line->world_space = true;
  line->points.clear();
}

size_t CurvedLineRenderer::FirstChanged() const {
  const size_t shared = std::min(linePositions.size(), linePositionsOld.size());
  for (size_t i = 0; i < shared; ++i) {
    const Vec3 moved = linePositions[i] - linePositionsOld[i];
    if (glm::dot(moved, moved) >= kSamePoint) return i;
  }
  return shared;
}

void CurvedLineRenderer::OnLateFrame() {
  const size_t changed = FirstChanged();
  if (changed == linePositions.size() && changed == linePositionsOld.size()) return;
  Rebuild(changed);
  line->width = lineWidth;
  linePositionsOld = linePositions;
  ++_rebuilds;
}

// The stretches that end two points or more before the first one that changed stay as they are, and so does the
// length up to them; the rest is smoothed again, as a whole rebuild would do it.
void CurvedLineRenderer::Rebuild(size_t changed) {
  std::vector<Vec3>& vertices = line->points;
  const int count = static_cast<int>(linePositions.size());
  if (count < 2 || lineSegmentSize <= 0) {
    // Nothing to smooth: the points are the line.
    vertices.assign(linePositions.begin(), linePositions.end());
    _stretches.clear();
    _lengths.clear();
    _segment = 0;
    _length = 0;
    for (size_t i = 1; i < vertices.size(); ++i) _length += glm::distance(Vec2(vertices[i - 1]), Vec2(vertices[i]));
    return;
  }
  const bool follows_on = _segment == lineSegmentSize && changed >= 2 && !_stretches.empty();
  const size_t kept = follows_on ? std::min(changed - 2, _stretches.size() - 1) : 0;
  const size_t first_new = kept > 0 ? _stretches[kept] : 0;
  _length = kept > 0 ? _lengths[kept] : 0;
  vertices.resize(first_new);
  _stretches.resize(kept);
  _lengths.resize(kept);
  const Smoothing smoothing(linePositions, lineSegmentSize);
  for (int i = static_cast<int>(kept); i + 1 < count; ++i) {
    _stretches.push_back(vertices.size());
    smoothing.AddStretch(i, vertices);
  }
  vertices.push_back(linePositions.back());
  _segment = lineSegmentSize;
  for (size_t i = first_new, stretch = kept; i < vertices.size(); ++i) {
    if (i > first_new) _length += glm::distance(Vec2(vertices[i - 1]), Vec2(vertices[i]));
    if (stretch < _stretches.size() && _stretches[stretch] == i) {
      _lengths.push_back(_length);
      ++stretch;
    }
  }
}

float CurvedLineRenderer::GetLenght() const { return _length; }
