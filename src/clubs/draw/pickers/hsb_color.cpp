/*
 * Converts between RGB and hue, saturation and brightness, working in degrees inside and carrying
 * alpha through unchanged.
 */
#include "clubs/draw/pickers/hsb_color.h"

namespace Location::DrawClub {

HSBColor HSBColor::FromColor(Color color) {
  const float r = color.r, g = color.g, b = color.b;
  const float max = std::max({r, g, b});
  // Black leaves early, since the saturation below divides by max.
  if (max <= 0) return {0, 0, 0, color.a};
  const float min = std::min({r, g, b}), dif = max - min;
  float h = 0;
  if (max > min) {
    if (g == max) {
      h = (b - r) / dif * 60 + 120;
    } else if (b == max) {
      h = (r - g) / dif * 60 + 240;
    } else {
      // Between magenta and red the hue would be negative, so a turn is added: (1, 0, 0.5) gives
      // -30, then 330.
      h = (g - b) / dif * 60 + (b > g ? 360.f : 0.f);
    }
    if (h < 0) h += 360;
  }
  return {h / 360, dif / max, max, color.a};
}

Color HSBColor::ToColor(HSBColor hsb) {
  if (hsb.s == 0) return {hsb.b, hsb.b, hsb.b, hsb.a};
  const float max = hsb.b, dif = hsb.b * hsb.s, min = hsb.b - dif, h = hsb.h * 360;
  Vec3 rgb;
  // In each sixth of the turn one channel is max, one is min and the third ramps between them. Hue
  // 0.25 at full saturation and brightness is 90 degrees, giving (0.5, 1, 0).
  if (h < 60) {
    rgb = {max, h * dif / 60 + min, min};
  } else if (h < 120) {
    rgb = {-(h - 120) * dif / 60 + min, max, min};
  } else if (h < 180) {
    rgb = {min, max, (h - 120) * dif / 60 + min};
  } else if (h < 240) {
    rgb = {min, -(h - 240) * dif / 60 + min, max};
  } else if (h < 300) {
    rgb = {(h - 240) * dif / 60 + min, min, max};
  } else if (h <= 360) {
    rgb = {max, min, -(h - 360) * dif / 60 + min};
  }
  rgb = glm::clamp(rgb, Vec3(0), Vec3(1));
  return {rgb.r, rgb.g, rgb.b, hsb.a};
}

}  // namespace Location::DrawClub
