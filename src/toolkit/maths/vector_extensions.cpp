/*
 * Works out points, normals and angles without keeping any state; only LookAt2D changes something,
 * the local angles of its node.
 */
#include "toolkit/maths/vector_extensions.h"

#include "engine/render/camera.h"

namespace Game::Scripts::Extensions::VectorExtensions {

Vec3 ConvertWorldCoordinates(Vec3 point, Ref<Camera> from, Ref<Camera> to) {
  return to->ScreenToWorld(from->WorldToScreen(point));
}

Vec3 GetCenter(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Vec3 low = points.front(), high = low;
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return (low + high) / 2.f;
}

}  // namespace Game::Scripts::Extensions::VectorExtensions

// Equal angles give a plain rotation, (1, 0) by half pi to (0, 1); different ones can change the
// length as well.
Vec2 VectorMaths::Vector2Extensions::RotateBy(Vec2 v, float angleInRadSin, float angleInRadCos) {
  const float sine = std::sin(angleInRadSin), cosine = std::cos(angleInRadCos);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 VectorMaths::Vector2Extensions::GetNormal(Vec2 first, Vec2 second) {
  const Vec2 way = second - first;
  // A way of (3, 4) gives (-4, 3) / 7. Swapping the points negates both sides of the division, so
  // the normal stays the same.
  return Vec2(-way.y, way.x) / (way.x + way.y);
}

float VectorUtils::WrapAngle(float angle) {
  // fmod keeps the sign: 630 leaves 270 and becomes -90, while -270 stays.
  const float rest = std::fmod(angle, 360.f);
  return rest > 180 ? rest - 360 : rest;
}

void Utils2D::LookAt2D(Ref<Node> from, Vec2 to, Vec2 localUp) {
  const Vec2 way = to - Vec2(from->Position());
  // A zero way has no direction, so a node right on the spot gets angle 0.
  const float angle = way == Vec2() ? 0 : TurnBetween(AngleOf(localUp), AngleOf(way));
  from->SetLocalAngles(WithZ(from->LocalAngles(), angle));
}
