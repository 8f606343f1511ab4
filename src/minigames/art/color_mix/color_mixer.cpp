/*
 * Follows the paint on the brush from dip to score. SetColorVariant fixes the mix to aim for,
 * Blending moves the brush towards it while painting goes on, FinishBlending makes the shade
 * reached the new starting point, and GetResult compares it with the sample. Listeners of
 * colorMixed hear of each new shade. A separate blend works through hue, saturation and value
 * instead.
 */
#include "minigames/art/color_mix/color_mixer.h"

#include "engine/render/sprite.h"
#include "minigames/art/color_mix/brush.h"
#include "minigames/art/color_mix/color_variants.h"

namespace ColorMix {
namespace {

constexpr float kBlendSpeed = 0.5f;  // two seconds of painting reach the mix
constexpr float kSameColor = 1e-10f;
constexpr float kLowestChannelScore = 10;
constexpr float kGoodChannelScore = 50;
constexpr int kGoodChannelsNeeded = 2;
constexpr int kPoorMixScores = 10;  // a poor mix scores one of 0 to 9

struct Hsv {
  float h = 0, s = 0, v = 0;
};

Hsv ToHsv(Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  const float range = high - low;
  Hsv hsv{0, high > 0 ? range / high : 0, high};
  // A grey has no hue, so it keeps 0 and the divisions below never meet a zero range.
  if (range <= 0) return hsv;
  if (high == c.r) {
    hsv.h = (c.g - c.b) / range;
  } else if (high == c.g) {
    hsv.h = 2 + (c.b - c.r) / range;
  } else {
    hsv.h = 4 + (c.r - c.g) / range;
  }
  hsv.h /= 6;
  // Magenta (1, 0, 1) comes out as -1/6 and is brought round to 5/6.
  if (hsv.h < 0) hsv.h += 1;
  return hsv;
}

// Values above 1 stay as they are.
Color ToRgb(Hsv hsv) {
  const float sector = hsv.h * 6;
  const int whole = static_cast<int>(std::floor(sector));
  const float part = sector - static_cast<float>(whole);
  const float p = hsv.v * (1 - hsv.s), q = hsv.v * (1 - hsv.s * part), t = hsv.v * (1 - hsv.s * (1 - part));
  // Brings any hue into the six sectors, as % keeps the sign of a negative number: -0.1 gives
  // whole -1, and so sector 5.
  switch (((whole % 6) + 6) % 6) {
    case 0:
      return {hsv.v, t, p, 1};
    case 1:
      return {q, hsv.v, p, 1};
    case 2:
      return {p, hsv.v, t, 1};
    case 3:
      return {p, q, hsv.v, 1};
    case 4:
      return {t, p, hsv.v, 1};
    default:
      return {hsv.v, p, q, 1};
  }
}

}  // namespace

REGISTER(ColorMixer);
REGISTER(SubtractiveColorBlend);

float ColorMixer::CalculateColorPartAverage(float a, float b) { return std::sqrt((a * a + b * b) / 2); }

Color ColorMixer::GetAverageColor(Color a, Color b, float alpha) {
  return {CalculateColorPartAverage(a.r, b.r), CalculateColorPartAverage(a.g, b.g), CalculateColorPartAverage(a.b, b.b),
          alpha};
}

int ColorMixer::Similarity(Color mix, Color target, int random) {
  const Color off = mix - kWhite;
  // White is what colorMix starts as, so it stands for a brush that never blended; a mix that
  // really is white scores 0 too.
  if (off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < kSameColor) return 0;
  const std::array<float, 3> scores{100 - std::abs(target.r - mix.r) * 100, 100 - std::abs(target.g - mix.g) * 100,
                                    100 - std::abs(target.b - mix.b) * 100};
  // One channel more than 0.9 off spoils the match, however good the others are. Otherwise two
  // channels must be within 0.5.
  const bool any_poor = std::ranges::any_of(scores, [](float score) { return score < kLowestChannelScore; });
  if (any_poor ||
      std::ranges::count_if(scores, [](float score) { return score >= kGoodChannelScore; }) < kGoodChannelsNeeded) {
    return random;
  }
  // A mix of (0.707, 0, 0.707) against pure red scores about 71, 100 and 29, which gives 66. The
  // sum is cut to a whole number before the division.
  return static_cast<int>(scores[0] + scores[1] + scores[2]) / 3;
}

// The random score is drawn anew at each call, so a poor mix can score differently if asked twice;
// keep the first answer.
int ColorMixer::GetResult() const { return Similarity(colorMix, colorExample, Random::Int(0, kPoorMixScores)); }

void ColorMixer::OnEnabled() {
  ColorsItem::setColorVariant.Add(this, &ColorMixer::SetColorVariant);
  if (colorVariantsGenerator)
    colorVariantsGenerator->colorVariantsGenerated.Add(this, &ColorMixer::ColorVariantsGenerated);
}

void ColorMixer::OnDisabled() {
  // The event is static and shared by the bottles, so a disabled mixer has to take itself off it.
  ColorsItem::setColorVariant.Remove(this);
  if (colorVariantsGenerator) colorVariantsGenerator->colorVariantsGenerated.Remove(this);
}

void ColorMixer::ColorVariantsGenerated(std::vector<Ref<ColorsItem>> /*bottles*/, Color target) {
  colorExample = target;
  if (spriteExample) spriteExample->color = target;
}

void ColorMixer::SetColorVariant(Color color) {
  // The first dip is mixed with itself and so stays pure. Red and then blue aims for (0.707, 0,
  // 0.707) from blue, and one second of painting from a zero timer gives about (0.354, 0, 0.854).
  const Color previous = std::exchange(firstStartDone, true) ? colorCurrent : color;
  colorResult = GetAverageColor(previous, color);
  colorCurrent = color;
  brush->SetColor(color);
  colorMixed(color);
}

void ColorMixer::Blending(float seconds) {
  if (!canBlanding) return;
  lerpTimer = std::min(lerpTimer + seconds * kBlendSpeed, 1.f);
  // Two seconds are two seconds however the steps add up, and then the brush holds exactly the mix, so that the pair
  // that makes the sample's colour scores all of it.
  if (lerpTimer >= 1 - kTimeTolerance) lerpTimer = 1;
  colorMix = lerpTimer < 1 ? colorCurrent + (colorResult - colorCurrent) * lerpTimer : colorResult;
  brush->SetColor(colorMix);
  colorMixed(colorMix);
}

void ColorMixer::FinishBlending() {
  canBlanding = false;
  lerpTimer = 0;
  // The next dip mixes with the shade the brush had reached, and a further stroke without a dip
  // goes on from there with a fresh two seconds.
  colorCurrent = colorMix;
}

Color SubtractiveColorBlend::BlendColors(Color a, Color b) {
  const Hsv x = ToHsv(a), y = ToHsv(b);
  return ToRgb({x.h + (y.h - x.h) * 0.5f, x.s + (y.s - x.s) * 0.5f, x.v + (y.v - x.v) * 0.5f});
}

int SubtractiveColorBlend::CompareColors(Color a, Color b) {
  const Hsv x = ToHsv(a), y = ToHsv(b);
  // Hue and saturation weigh the same: 0.2 apart in both gives 1 - 0.4 * 0.5, a score of 80.
  const float likeness = std::clamp(1 - (std::abs(x.h - y.h) + std::abs(x.s - y.s)) * 0.5f, 0.f, 1.f);
  return static_cast<int>(std::nearbyint(100 * likeness));
}

void SubtractiveColorBlend::OnFirstFrame() {
  if (spriteRenderer) spriteRenderer->color = BlendColors(kBlack, Color{0, 0, 1, 1});
}

}  // namespace ColorMix
