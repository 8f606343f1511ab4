// Vectors, rectangles and colours, and the small functions on them that game code uses all the time.
// Everything is 32-bit, angles are in degrees, and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#define GLM_FORCE_CTOR_INIT  // a default-made vector is zero, a matrix the identity
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Red, green, blue and opacity from 0 to 1, not premultiplied. White by default, the tint that changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  // Reads "#rgb", "#rrggbb", "#rrggbbaa" or the name of a palette colour.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An axis-aligned rectangle by its bottom left and top right corners.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box by its lowest and highest corners.
struct Box {
  Vec3 min, max;

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Box Including(Vec3 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  bool operator==(const Box&) const = default;
};

// Unlike std::clamp it accepts a reversed range, in which the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Saturate(float value) { return Clamp(value, 0, 1); }

// The point at `t` on the way from `a` to `b`. Extrapolate goes on beyond the ends, Lerp stops there.
template <class T>
constexpr T Extrapolate(const T& a, const std::type_identity_t<T>& b, float t) {
  return a + (b - a) * t;
}
template <class T>
  requires(!std::is_integral_v<T>)
constexpr T Lerp(const T& a, const std::type_identity_t<T>& b, float t) {
  return t >= 1 ? b : Extrapolate(a, b, Saturate(t));
}
// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float Unlerp(float a, float b, float value) { return a == b ? 0 : Saturate((value - a) / (b - a)); }

// `value` brought into [0, length) by whole lengths.
inline float Wrap(float value, float length) { return length == 0 ? 0 : value - std::floor(value / length) * length; }
// The shortest turn from one angle to another, in (-180, 180].
inline float TurnBetween(float from, float to) { return 180 - Wrap(180 - (to - from), 360); }
// 1 for zero and above, else -1: which way something faces.
constexpr float SignOf(float value) { return value < 0 ? -1.f : 1.f; }
// Halves go to the even neighbour.
inline int Rounded(float value) { return static_cast<int>(std::nearbyint(value)); }
inline bool Near(float a, float b, float tolerance = 1e-5f) { return std::abs(a - b) <= tolerance; }

// `from` moved by at most `step` towards `to`, ending exactly on it.
template <class T>
T Approach(const T& from, const std::type_identity_t<T>& to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}
// The direction of `v`; zero for a vector too short to have one.
template <class Vector>
Vector Normalized(const Vector& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector();
}

inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
inline Vec3 WithZ(Vec2 v, float z = 0) { return {v, z}; }

// Euler angles turn about z, then x, then y, and read back from 0 to 360.
Quat RotationFromAngles(Vec3 degrees);
Vec3 AnglesOf(Quat rotation);

}  // namespace engine
