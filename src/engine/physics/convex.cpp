/*
 * Does the geometry of convex outlines with a radius. Overlaps and nearest points come from
 * Box2D's distance between the bare outlines, to which the radii are applied afterwards. Sweep
 * casts rays from the corners of one shape at the other, grown by both radii. CutIntoConvex clips
 * ears off an outline and merges the triangles into larger pieces. The constructor turns outlines
 * anticlockwise, and the sweep relies on that to know which way a side faces.
 */
#include "engine/physics/convex.h"

#include <cassert>

#include "engine/physics/box2d.h"

namespace engine {
namespace {

// Shapes this close count as touching, which absorbs the rounding of positions far from the origin.
constexpr float kTouchingGap = 1e-4f;

// Positive if `b` lies anticlockwise of `a`: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The nearest points of two outlines, leaving their radii aside.
b2DistanceOutput NearestPoints(const Convex& a, const Convex& b) {
  using Corners = std::array<b2Vec2, Convex::kMaxPoints>;
  // The proxy keeps a pointer to the corners instead of a copy, so the arrays belong to the caller
  // and outlive the b2Distance call.
  const auto describe = [](const Convex& shape, Corners& corners, b2DistanceProxy& proxy) {
    std::ranges::transform(shape.Points(), corners.begin(), [](Vec2 point) { return ToBox2d(point); });
    proxy.Set(corners.data(), static_cast<int>(shape.Points().size()), 0);
  };
  Corners corners_a, corners_b;
  b2DistanceInput input;
  describe(a, corners_a, input.proxyA);
  describe(b, corners_b, input.proxyB);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;

  // A cache with a count of zero makes b2Distance start afresh, so it has to be cleared.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

struct Entry {
  float distance;
  Vec2 normal;
};

std::optional<Entry> EnterCircle(Vec2 from, Vec2 direction, Vec2 center, float radius) {
  // From (0, 0) along (1, 0), a circle of radius 5 at (5, 3) has along 5 and aside 3. Half the
  // chord is 4, so the ray enters at distance 1, with the normal (-0.8, -0.6).
  const float along = glm::dot(center - from, direction);
  const float aside = Cross(direction, center - from);
  if (along < 0 || std::abs(aside) > radius) return std::nullopt;
  const float distance = along - std::sqrt(radius * radius - aside * aside);
  const Vec2 normal = Normalized(from + direction * distance - center);
  // With a radius of 0 the ray ends on the center itself, which gives no normal, so the one
  // against the ray stands in.
  return Entry{distance, normal == Vec2() ? -direction : normal};
}

// The side from `a` to `b` faces to its right, and is pushed out that way by `radius`.
std::optional<Entry> EnterSide(Vec2 from, Vec2 direction, Vec2 a, Vec2 b, float radius) {
  // For an outline of one point `a` equals `b`, the normal is zero and `closing` too, so no side
  // is hit and the corner's circle alone counts.
  const Vec2 tangent = Normalized(b - a);
  const Vec2 normal(tangent.y, -tangent.x);
  const float closing = -glm::dot(direction, normal);
  // Take the side from (0, 0) to (4, 0), radius 1, and a ray from (1, -3) going up. The normal is
  // (0, -1), the gap 3 - 1 = 2 and `closing` 1, so it enters at distance 2.
  const float gap = glm::dot(from - a, normal) - radius;
  if (closing <= 0 || gap < 0) return std::nullopt;
  const float distance = gap / closing;
  const float along = glm::dot(from + direction * distance - a, tangent);
  // The slack keeps a ray from slipping through between the end of a side and the corner next to
  // it.
  if (along < -kTouchingGap || along > glm::distance(a, b) + kTouchingGap) return std::nullopt;
  return Entry{distance, normal};
}

// Where a ray from outside enters `outline` grown by `radius`.
std::optional<Entry> Enter(Vec2 from, Vec2 direction, std::span<const Vec2> outline, float radius) {
  std::optional<Entry> first;
  const auto consider = [&](std::optional<Entry> entry) {
    if (entry && (!first || entry->distance < first->distance)) first = entry;
  };
  for (size_t i = 0; i < outline.size(); ++i) {
    consider(EnterSide(from, direction, outline[i], outline[(i + 1) % outline.size()], radius));
  }
  // Sides pushed out by the radius leave gaps at the corners, which these circles round off.
  for (const Vec2& corner : outline) consider(EnterCircle(from, direction, corner, radius));
  return first;
}

using Outline = std::vector<Vec2>;

// Positive where the outline turns left at corner `i`.
float TurnAt(const Outline& outline, size_t i) {
  const size_t n = outline.size();
  return Cross(outline[i] - outline[(i + n - 1) % n], outline[(i + 1) % n] - outline[i]);
}

// Drops repeated points and those in the middle of a straight side.
void DropFlatCorners(Outline& outline) {
  constexpr float kFlat = 1e-7f;
  for (size_t i = 0; i < outline.size();) {
    if (std::abs(TurnAt(outline, i)) > kFlat) {
      ++i;
    } else {
      outline.erase(outline.begin() + i);
      // Dropping a point changes the turns of its neighbours, so the search starts again. One or
      // two remaining points always count as flat, so an outline without area shrinks to nothing.
      i = 0;
    }
  }
}

Outline TriangleAt(const Outline& outline, size_t i) {
  const size_t n = outline.size();
  return {outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]};
}

// An ear is a corner that can be cut off without cutting into the rest.
bool IsEar(const Outline& outline, size_t i) {
  if (TurnAt(outline, i) <= 0) return false;
  const Outline ear = TriangleAt(outline, i);
  // A point on the edge of the triangle rules the ear out too. Points equal to one of its corners
  // are ignored, even where the outline passes through the same place twice.
  return std::ranges::none_of(outline, [&](Vec2 p) {
    return std::ranges::find(ear, p) == ear.end() && Cross(ear[1] - ear[0], p - ear[0]) >= 0 &&
           Cross(ear[2] - ear[1], p - ear[1]) >= 0 && Cross(ear[0] - ear[2], p - ear[2]) >= 0;
  });
}

// Adds a triangle to a convex piece that shares a side with it, if the piece stays convex and small enough.
bool Annex(Outline& piece, const Outline& triangle) {
  if (piece.size() == Convex::kMaxPoints) return false;
  for (size_t i = 0; i < piece.size(); ++i) {
    for (size_t j = 0; j < 3; ++j) {
      // Both outlines run anticlockwise, so they pass along a shared side in opposite directions.
      // The triangle's third corner then goes between the two ends of that side.
      if (piece[i] != triangle[(j + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[j]) continue;
      Outline joined = piece;
      joined.insert(joined.begin() + i + 1, triangle[(j + 2) % 3]);
      // The turn can change only at the two ends of the shared side, so these are the ones to
      // check. A straight one is accepted.
      if (TurnAt(joined, i) < 0 || TurnAt(joined, (i + 2) % joined.size()) < 0) return false;
      piece = std::move(joined);
      return true;
    }
  }
  return false;
}

}  // namespace

Convex::Convex(std::span<const Vec2> points, float radius) : _count(points.size()), _radius(std::max(radius, 0.f)) {
  assert(_count >= 1 && _count <= kMaxPoints);
  // One or two points have an area of 0 and keep their order.
  if (SignedDoubleArea(points) < 0) {
    std::ranges::reverse_copy(points, _points.begin());
  } else {
    std::ranges::copy(points, _points.begin());
  }
}

Convex Convex::CapsuleIn(Vec2 center, Vec2 size, float degrees) {
  const Vec2 half = glm::abs(size) / 2.f;
  const float radius = std::min(half.x, half.y);
  // A size of 4 by 2 gives half (2, 1), radius 1 and reach (1, 0): the ends lie 1 from the center,
  // and the radius fills the rest. Equal sides give a reach of 0, which is a circle.
  const Vec2 reach = Rotated(half - radius, degrees);
  return Capsule(center - reach, center + reach, radius);
}

Convex Convex::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 x = Rotated({size.x / 2, 0}, degrees), y = Rotated({0, size.y / 2}, degrees);
  return Convex(std::array{center - x - y, center + x - y, center + x + y, center - x + y});
}

Rect Convex::Bounds() const {
  Rect bounds{_points[0], _points[0]};
  for (const Vec2& point : Points()) bounds = bounds.Including(point);
  return {bounds.min - _radius, bounds.max + _radius};
}

Vec2 Convex::NearestTo(Vec2 point) const {
  const b2DistanceOutput nearest = NearestPoints(*this, Circle(point, 0));
  if (nearest.distance <= _radius + kTouchingGap) return point;
  return Approach(FromBox2d(nearest.pointA), point, _radius);
}

bool Convex::Overlaps(const Convex& other) const {
  return NearestPoints(*this, other).distance <= _radius + other._radius + kTouchingGap;
}

std::optional<Convex::Impact> Convex::Sweep(Vec2 direction, float reach, const Convex& obstacle) const {
  // This must come first, as the rays below have to start outside the grown outline.
  if (Overlaps(obstacle)) return Impact{0, obstacle.NearestTo(Bounds().Center()), -direction};
  if (reach <= 0) return std::nullopt;

  // Two convex shapes always meet with a corner of one of them.
  const float radius = _radius + obstacle._radius;
  std::optional<Impact> first;
  const auto is_first = [&](const std::optional<Entry>& entry) {
    return entry && entry->distance <= reach && (!first || entry->distance < first->distance);
  };
  for (const Vec2& corner : Points()) {
    const auto entry = Enter(corner, direction, obstacle.Points(), radius);
    if (!is_first(entry)) continue;
    // A circle of radius 1 moving right from the origin towards a side at x = 5 enters the grown
    // side at x = 4. Going back against the normal by its own radius gives the contact at (5, 0).
    first = {entry->distance, corner + direction * entry->distance - entry->normal * _radius, entry->normal};
  }
  // A single point has no sides for the obstacle's corners to hit, and corner against corner is
  // already covered above.
  if (_count == 1) return first;
  for (const Vec2& corner : obstacle.Points()) {
    // Seen from the moving shape, the obstacle's corners come the opposite way. The normal found
    // points out of the moving shape, so it is negated to point out of the obstacle.
    const auto entry = Enter(corner, -direction, Points(), radius);
    if (is_first(entry)) first = {entry->distance, corner - entry->normal * obstacle._radius, -entry->normal};
  }
  return first;
}

Rect BoundsOf(std::span<const Convex> shapes) {
  Rect bounds = shapes.front().Bounds();
  for (const Convex& shape : shapes.subspan(1)) {
    const Rect more = shape.Bounds();
    bounds = bounds.Including(more.min).Including(more.max);
  }
  return bounds;
}

float SignedDoubleArea(std::span<const Vec2> outline) {
  float area = 0;
  // Sums a fan of triangles from the first point: a unit square gives 1 + 1 = 2, and fewer than
  // three points give 0.
  for (size_t i = 2; i < outline.size(); ++i) area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return area;
}

std::vector<Outline> CutIntoConvex(std::span<const Vec2> outline) {
  Outline rest(outline.begin(), outline.end());
  if (SignedDoubleArea(rest) < 0) std::ranges::reverse(rest);

  std::vector<Outline> pieces;
  // Cutting an ear can leave a flat corner behind, so they are dropped before each round.
  for (DropFlatCorners(rest); rest.size() >= 3; DropFlatCorners(rest)) {
    size_t ear = 0;
    while (ear < rest.size() && !IsEar(rest, ear)) ++ear;
    if (ear == rest.size()) break;  // only what is inside out remains of an outline that crosses itself
    Outline triangle = TriangleAt(rest, ear);
    rest.erase(rest.begin() + ear);
    // Annex changes the first piece that accepts the triangle, and the search stops there. A
    // square is cut into two triangles, and the second joins the first as one piece of four
    // corners.
    if (std::ranges::none_of(pieces, [&](Outline& piece) { return Annex(piece, triangle); })) {
      pieces.push_back(std::move(triangle));
    }
  }
  return pieces;
}

}  // namespace engine
