#include "engine/render/stroke.h"

namespace engine {
namespace {

constexpr float kDegreesPerFacet = 22.5f;
constexpr float kShortestLeg = 1e-4f;
constexpr int kVerticesAcross = 4;  // clear, solid, solid, clear

// Builds the band from cuts across it, joining each to the one before.
class Band {
 public:
  Band(const StrokeStyle& style, float pixel) : _style(style), _pixel(pixel) {}

  // Half a disc: the two sides open from the tip behind the first point, or close on the one beyond the last.
  void Start(const StrokePoint& point, float heading) {
    for (float spread = _style.round_ends ? 180 : 90; spread >= 90; spread -= kDegreesPerFacet)
      Cut(point, heading, spread);
  }
  void End(const StrokePoint& point, float heading) {
    for (float spread = 90; spread >= (_style.round_ends ? 0 : 90); spread -= kDegreesPerFacet)
      Cut(point, heading, spread);
  }

  void Turn(const StrokePoint& point, float from, float to) {
    const float turn = TurnBetween(from, to);
    if (std::abs(turn) <= kDegreesPerFacet) return Cut(point, from + turn / 2, 90);
    const float facets = std::ceil(std::abs(turn) / kDegreesPerFacet);
    for (float i = 0; i <= facets; ++i) Cut(point, from + turn * i / facets, 90);
  }

  void AddTo(Batch& batch) const { batch.AddTriangles(_style.page, _vertices, _indices); }

 private:
  void Cut(const StrokePoint& point, float heading, float spread) {
    const float solid = std::max(0.f, point.width - _pixel) / 2, clear = solid + _pixel;
    // A stroke thinner than a pixel grows fainter instead.
    const Color color = point.color.WithAlpha(point.color.a * Saturate(point.width / _pixel));
    const Vec3 left = WithZ(Direction(heading + spread)), right = WithZ(Direction(heading - spread));
    const float across = Direction(spread).y / 2;
    const Vec2 left_uv = Vec2(point.u, 0.5f + across) * _style.tiling + _style.offset;
    const Vec2 right_uv = Vec2(point.u, 0.5f - across) * _style.tiling + _style.offset;

    const int first = int(_vertices.size());
    _vertices.insert(_vertices.end(), {{point.position + left * clear, left_uv, kClear},
                                       {point.position + left * solid, left_uv, color},
                                       {point.position + right * solid, right_uv, color},
                                       {point.position + right * clear, right_uv, kClear}});
    if (first == 0) return;
    for (int here = first; here + 1 < first + kVerticesAcross; ++here) {
      const int before = here - kVerticesAcross;
      _indices.insert(_indices.end(), {before, before + 1, here + 1, before, here + 1, here});
    }
  }

  const StrokeStyle& _style;
  float _pixel;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace

void AddStroke(Batch& batch, std::span<const StrokePoint> points, const StrokeStyle& style) {
  if (points.size() < 2) return;
  const float pixels_per_unit = batch.PixelsPerUnit(points.front().position);
  if (pixels_per_unit <= 0) return;

  // Points that repeat have no heading between them. If all do, the round ends make a dot.
  std::vector<const StrokePoint*> corners{&points.front()};
  std::vector<float> headings;
  for (const StrokePoint& point : points) {
    const Vec2 leg = point.position - corners.back()->position;
    if (glm::length(leg) < kShortestLeg) continue;
    corners.push_back(&point);
    headings.push_back(AngleOf(leg));
  }
  if (headings.empty()) headings.push_back(0);

  Band band(style, 1 / pixels_per_unit);
  const StrokePoint &first = *corners.front(), &last = *corners.back();
  style.closed ? band.Turn(first, headings.back(), headings.front()) : band.Start(first, headings.front());
  for (size_t i = 1; i < headings.size(); ++i) band.Turn(*corners[i], headings[i - 1], headings[i]);
  style.closed ? band.Turn(last, headings.back(), headings.front()) : band.End(last, headings.back());
  band.AddTo(batch);
}

}  // namespace engine
