// A colour as hue, saturation and brightness, each from 0 to 1; the hue is a share of a full turn.
#pragma once

#include "engine/prelude.h"

namespace Location::DrawClub {

struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  HSBColor() = default;
  HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
  explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

  static HSBColor FromColor(Color color);
  // A hue past a full turn gives black.
  static Color ToColor(HSBColor hsb);
  Color ToColor() const { return ToColor(*this); }
};

}  // namespace Location::DrawClub
