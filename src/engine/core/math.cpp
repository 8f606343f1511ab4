/*
 * Reads colours from text and turns angles into quaternions and back. RotationFromAngles and
 * AnglesOf must agree on the order of turns, since AnglesOf picks its angles out of the matrix
 * entries which that order gives.
 */
#include "engine/core/math.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"pink", Color::Hex(0xff6f9c)},
    {"sun", Color::Hex(0xffd24a)},
    {"violet", Color::Hex(0x8c6cf2)},
    {"mint", Color::Hex(0x4fd1a5)},
    {"sky", Color::Hex(0x7cc8ff)},
    {"water", Color::Hex(0x2fb4e6)},
    {"orange", Color::Hex(0xffb84d)},
    {"red", Color::Hex(0xff0000)},
    {"sand", Color::Hex(0xf6d7b4)},
    {"ink", Color::Hex(0x33244a)},
};

// Rounding noise must not turn 0 into 359.9999.
float ReadableAngle(float radians) {
  const float degrees = Wrap(radians * kDegreesPerRadian, 360);
  return degrees < 1e-4f || degrees > 360 - 1e-4f ? 0 : degrees;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kPalette) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  unsigned bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Both tests are needed: from_chars stops without an error at the first character that is no
  // digit, as in "#12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  switch (text.size()) {
    case 3:
      // One digit per channel, over 15: "#f80" gives 15/15, 8/15 and 0.
      return Color{float(bits >> 8) / 15, float(bits >> 4 & 15) / 15, float(bits & 15) / 15};
    case 6:
      return Hex(bits);
    case 8:
      return Hex(bits >> 8, float(bits & 255) / 255);
    default:
      return std::nullopt;
  }
}

Quat RotationFromAngles(Vec3 degrees) {
  const Vec3 radians = degrees * kRadiansPerDegree;
  const Quat about_z = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return about_z;
  // The rightmost factor turns first.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * about_z;
}

Vec3 AnglesOf(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the entry just past 1, where asin gives NaN.
  const float sine_x = Clamp(-m[2][1], -1, 1);
  if (std::abs(sine_x) > 0.999999f) {  // looking straight up or down: y and z turn about one axis
    // The whole turn is given to y, and z reads as 0.
    return {sine_x > 0 ? 90 : 270, ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
  }
  // asin stays within a quarter turn, so angles of (100, 0, 0) read back as (80, 180, 180), the
  // same rotation.
  return {ReadableAngle(std::asin(sine_x)), ReadableAngle(std::atan2(m[2][0], m[2][2])),
          ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace engine
