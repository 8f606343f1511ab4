/*
 * Breaks one convex outline into Box2D fixtures on the host: a polygon for three or more points,
 * otherwise a circle, two circles joined by a box, or a two-sided edge, depending on radius and
 * length. New fixtures are appended to the caller's list.
 */
#include "engine/physics/fixtures.h"

namespace engine {
namespace {

constexpr float kLeastDoubleArea = 4 * b2_linearSlop * b2_linearSlop;

// Filled in by hand, since Box2D's own set-up aborts the program on slivers.
std::optional<b2PolygonShape> PolygonOf(std::span<const Vec2> outline) {
  std::vector<Vec2> corners;
  for (size_t i = 0; i < outline.size(); ++i) {
    // Drops a corner within the slop of the next one, so that no side below is too short to give a
    // normal.
    if (glm::distance(outline[i], outline[(i + 1) % outline.size()]) > b2_linearSlop) corners.push_back(outline[i]);
  }
  // A clockwise outline has a negative area and is refused too; the normals below point outwards
  // only for counter-clockwise corners.
  if (SignedDoubleArea(corners) < kLeastDoubleArea) return std::nullopt;

  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2d(corners[i]);
    polygon.m_normals[i] = {side.y, -side.x};
    polygon.m_centroid += ToBox2d(corners[i] / static_cast<float>(corners.size()));
  }
  return polygon;
}

}  // namespace

void AddFixtures(b2Body& host, const Convex& shape, b2FixtureDef definition, std::vector<b2Fixture*>& fixtures) {
  const auto add = [&](const b2Shape& part) {
    definition.shape = &part;
    // CreateFixture clones the shape, so the definition may point at a local.
    fixtures.push_back(host.CreateFixture(&definition));
  };
  const auto add_polygon = [&](const Convex& outline) {
    if (const std::optional<b2PolygonShape> polygon = PolygonOf(outline.Points())) add(*polygon);
  };
  const auto add_circle = [&](Vec2 center) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = shape.Radius();
    add(circle);
  };

  if (shape.Points().size() > 2) return add_polygon(shape);
  const Vec2 a = shape.Points().front(), b = shape.Points().back();
  const float length = glm::distance(a, b);
  // With a skin of 0.01, points 2 apart and a radius of 0.5 give two circles and a box of 2 by
  // 0.98.
  if (shape.Radius() > b2_polygonRadius) {
    add_circle(a);
    if (length <= b2_linearSlop) return;
    add_circle(b);
    // Less the skin that Box2D gives polygons, so that the sides run flush into the ends.
    add_polygon(Convex::Box((a + b) / 2.f, {length, 2 * (shape.Radius() - b2_polygonRadius)}, AngleOf(b - a)));
  } else if (length > b2_linearSlop) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2d(a), ToBox2d(b));
    add(edge);
  }
}

}  // namespace engine
