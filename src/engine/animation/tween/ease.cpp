#include "engine/animation/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is given by its "in" form; the "out" and "in-out" forms are made of that.
using Family = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Parabolas of one curvature, each half as wide as the next; the last is cut off at its top.
float Bounce(float t) {
  constexpr float kWholeWidth = 2.75f;
  const float x = (1 - t) * kWholeWidth;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return Quad(0.5f) - Quad(x - 1.5f);
  if (x < 2.5f) return Quad(0.25f) - Quad(x - 2.25f);
  return Quad(0.125f) - Quad(x - 2.625f);
}

// In the order of the enum.
constexpr Family kFamilies[] = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Saturate(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family in = kFamilies[index / kFormCount];
  switch (index % kFormCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
