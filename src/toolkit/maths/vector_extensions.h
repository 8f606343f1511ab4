// Vector and angle formulas that games are tuned to. Several are not the textbook ones; each says how.
// Angles are degrees unless their name says radians.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
}

namespace Game::Scripts::Extensions::VectorExtensions {
// The point that `to` shows at the place on the screen where `from` shows `point`.
Vec3 ConvertWorldCoordinates(Vec3 point, Ref<Camera> from, Ref<Camera> to);
// Of the box around them, not their average.
Vec3 GetCenter(std::span<const Vec3> points);
}  // namespace Game::Scripts::Extensions::VectorExtensions

namespace VectorMaths {

namespace Vector3Extensions {
inline Vec3 Multiply(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Divide(Vec3 a, Vec3 b) { return a / b; }
inline Vec3 Rotate(Vec3 v, Quat rotation, Vec3 pivot) { return pivot + rotation * (v - pivot); }
inline Vec3 Rotate(Vec3 v, Vec3 angles, Vec3 pivot) { return Rotate(v, RotationFromAngles(angles), pivot); }
// Scaled so that its largest component is 1 or -1.
inline Vec3 NormalizeBox(Vec3 v) { return v / std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
}  // namespace Vector3Extensions

namespace Vector2Extensions {
inline Vec2 NormalizeBox(Vec2 v) { return Vector3Extensions::NormalizeBox(WithZ(v)); }
Vec2 RotateBy(Vec2 v, float angleInRadSin, float angleInRadCos);
inline Vec2 RotateBy(Vec2 v, float angleInRad) { return RotateBy(v, angleInRad, angleInRad); }
// Divided by the sum of the way's components, not by its length.
Vec2 GetNormal(Vec2 first, Vec2 second);
}  // namespace Vector2Extensions

}  // namespace VectorMaths

namespace Additions::Extensions {
namespace Vector2Extensions {
inline float GetMaxValue(Vec2 v) { return std::max(v.x, v.y); }
inline float GetMaxValue(Vec3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace Vector2Extensions
namespace RectExtensions {
inline Vec2 GetRandomPosition(const Rect& rect) {
  return {Random::Float(rect.min.x, rect.max.x), Random::Float(rect.min.y, rect.max.y)};
}
}  // namespace RectExtensions
}  // namespace Additions::Extensions

namespace VectorUtils {
inline float GetAngleToTarget2D(Vec3 point, Vec3 target) { return AngleOf(Normalized(target - point)); }
// 180 to 360 become negative; what was negative stays so, even below -180.
float WrapAngle(float angle);
// Negative angles become positive; the others stay, even above 360.
inline float UnwrapAngle(float angle) { return angle >= 0 ? angle : 360 - std::fmod(-angle, 360.f); }
// Not limited to 0..1.
inline float InverseLerp(Vec3 a, Vec3 b, Vec3 value) { return glm::dot(value - a, b - a) / glm::dot(b - a, b - a); }
}  // namespace VectorUtils

namespace Game::Scripts::Utils {
// The direction in which `from` lies as seen from `to`: it points away.
inline float LookAt2D(Vec3 from, Vec3 to) { return AngleOf(from - to); }
}  // namespace Game::Scripts::Utils

namespace Utils2D {
// Turns `from` about z until its `localUp` points at `to`, as if its parent were upright.
void LookAt2D(Ref<Node> from, Vec2 to, Vec2 localUp = {0, 1});
}  // namespace Utils2D
