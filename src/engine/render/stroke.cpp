#include "engine/render/stroke.h"

namespace engine {
namespace {

constexpr float kDegreesPerFacet = 15;
constexpr float kShortestLeg = 1e-4f;
constexpr int kVerticesAcross = 4;  // clear, solid, solid, clear
// A gently curving line takes one cut at each corner; a round end takes a quarter turn of facets.
constexpr size_t kCutsPerCorner = 1;
constexpr size_t kCutsPerEnd = 90 / int(kDegreesPerFacet) + 1;

struct Leg {
  float heading = 0, length = 0;
};

// Builds the band from cuts across it, joining each to the one before.
class Band {
 public:
  Band(const StrokeStyle& style, float pixel, float opacity) : _style(style), _pixel(pixel), _opacity(opacity) {}

  // The two sides swing about the point, between two angles from the heading: 90 is square across.
  void End(const StrokePoint& point, float heading, float from, float to) {
    if (!_style.round_ends) from = to = 90;
    for (float spread = from; spread >= to; spread -= kDegreesPerFacet) {
      Cut(point, Direction(heading + spread), Direction(heading - spread), Direction(spread).y);
    }
  }

  // The outer side goes round the point. The inner one waits where the two legs' edges meet, so that nothing is
  // covered twice, unless the legs are too short for that.
  void Turn(const StrokePoint& point, Leg in, Leg out) {
    const float turn = TurnBetween(in.heading, out.heading);
    const Vec2 half_turn = Direction(std::abs(turn) / 2), bisector = Direction(in.heading + turn / 2 + 90);
    if (std::abs(turn) <= kDegreesPerFacet) return Cut(point, bisector, -bisector);

    const bool edges_meet = (point.width + _pixel) * half_turn.y < std::min(in.length, out.length) * half_turn.x;
    const float facets = std::ceil(std::abs(turn) / kDegreesPerFacet);
    for (float i = 0; i <= facets; ++i) {
      const Vec2 left = Direction(in.heading + turn * i / facets + 90);
      const Vec2 inner = edges_meet ? bisector / half_turn.x : left;
      turn > 0 ? Cut(point, inner, -left) : Cut(point, left, -inner);
    }
  }

  // Room for about this many cuts, so that a long line is not copied again and again as it is laid.
  void Reserve(size_t cuts) {
    _vertices.reserve(cuts * kVerticesAcross);
    _indices.reserve(cuts * 6 * (kVerticesAcross - 1));
  }

  // Forgets the triangles so far; the band goes on from the last cut.
  void StartHere() { _indices.clear(); }
  void AddTo(Batch& batch) const { batch.AddTriangles(_style.page, _vertices, _indices); }

 private:
  // `across` is how much of the picture's height the cut spans.
  void Cut(const StrokePoint& point, Vec2 left, Vec2 right, float across = 1) {
    const float solid = std::max(0.f, point.width - _pixel) / 2, clear = solid + _pixel;
    const Color color = point.color.WithAlpha(point.color.a * _opacity);
    const Vec2 left_uv = Vec2(point.u, (1 + across) / 2) * _style.tiling + _style.offset;
    const Vec2 right_uv = Vec2(point.u, (1 - across) / 2) * _style.tiling + _style.offset;

    const int first = int(_vertices.size());
    _vertices.insert(_vertices.end(), {{point.position + WithZ(left * clear), left_uv, kClear},
                                       {point.position + WithZ(left * solid), left_uv, color},
                                       {point.position + WithZ(right * solid), right_uv, color},
                                       {point.position + WithZ(right * clear), right_uv, kClear}});
    if (first == 0) return;
    for (int here = first; here + 1 < first + kVerticesAcross; ++here) {
      const int before = here - kVerticesAcross;
      _indices.insert(_indices.end(), {before, before + 1, here + 1, before, here + 1, here});
    }
  }

  const StrokeStyle& _style;
  float _pixel, _opacity;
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
  std::vector<Leg> legs;
  for (const StrokePoint& point : points) {
    const Vec2 step = point.position - corners.back()->position;
    if (glm::length(step) < kShortestLeg) continue;
    corners.push_back(&point);
    legs.push_back({AngleOf(step), glm::length(step)});
  }
  if (legs.empty()) legs.emplace_back();

  // A stroke thinner than a pixel grows fainter instead.
  const float widest = std::ranges::max(points, {}, &StrokePoint::width).width;
  Band band(style, 1 / pixels_per_unit, Saturate(widest * pixels_per_unit));
  band.Reserve(kCutsPerCorner * corners.size() + 2 * kCutsPerEnd);
  const StrokePoint &first = *corners.front(), &last = *corners.back();
  if (style.closed) {
    band.Turn(first, legs.back(), legs.front());
    band.StartHere();
  } else {
    band.End(first, legs.front().heading, 180, 90);
  }
  for (size_t i = 1; i < legs.size(); ++i) band.Turn(*corners[i], legs[i - 1], legs[i]);
  style.closed ? band.Turn(last, legs.back(), legs.front()) : band.End(last, legs.back().heading, 90, 0);
  band.AddTo(batch);
}

}  // namespace engine
