/*
 * Works out what an animation does to a pose at a given time. SkeletalAnimation::Apply turns the
 * time into a phase for each layer and hands the same pose through the stack, so a layer sees what
 * those before it left. Key layers replace values, while waves and ramps add to them.
 */
#include "engine/animation/skeleton/skeletal_animation.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.7f;
// The share of a wave's stretch over which it swells, and dies down again, when it does not fill the cycle.
constexpr float kWaveSwell = 0.12f;

float Smooth(float t) { return t * t * (3 - 2 * t); }
float DrawingBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float Eased(KeyEase ease, float t) {
  switch (ease) {
    case KeyEase::Smooth:
      return Smooth(t);
    case KeyEase::Linear:
      return t;
    case KeyEase::In:
      return t * t;
    case KeyEase::Out:
      return t * (2 - t);
    case KeyEase::Back:
      return 1 - DrawingBack(1 - t);
    case KeyEase::Wind:
      return DrawingBack(t);
    case KeyEase::Step:
      return t >= 1 ? 1 : 0;
  }
  return t;
}

void AddScaled(const std::vector<ChannelValue>& values, float factor, Pose& pose) {
  for (const auto& [channel, value] : values) pose[channel] += value * factor;
}

}  // namespace

// Moves towards the first key past the phase, by that key's own ease; after the last key its
// values hold. Needs at least one key.
void KeyLayer::Apply(float phase, Pose& pose) const {
  size_t next = 0;
  while (next + 1 < keys.size() && keys[next].phase <= phase) ++next;
  const size_t last = next > 0 ? next - 1 : 0;
  const float share =
      phase >= keys[next].phase ? 1 : Eased(keys[next].ease, Unlerp(keys[last].phase, keys[next].phase, phase));
  for (const Column& column : columns) {
    float& value = pose[column.channel];
    const float from = column.values[last].value_or(value), to = column.values[next].value_or(value);
    // Wind at 0.5 gives a share of -0.0875, so the mix has to go beyond its two ends.
    value = column.switches ? (share < 0.5f ? from : to) : Extrapolate(from, to, share);
  }
}

void WaveLayer::Apply(float phase, Pose& pose) const {
  const float along = Unlerp(from, until, phase);
  const bool throughout = from == 0 && until == 1;
  // In a stretch from 0.2 until 0.7, phase 0.23 is 0.06 along, which gives half strength; outside
  // the stretch it is 0.
  const float strength = throughout ? 1 : Smooth(Saturate(std::min(along, 1 - along) / kWaveSwell));
  AddScaled(amplitudes, strength * std::sin(2 * kPi * (along * swings + lead)), pose);
}

void RampLayer::Apply(float phase, Pose& pose) const { AddScaled(amounts, phase, pose); }

void SkeletalAnimation::Apply(float time, Pose& pose) const {
  const float progress = duration > 0 ? Saturate(time / duration) : 1;
  for (const Layer& layer : layers) {
    // The end stays at phase 1, since wrapping would bring the start back. Two cycles at progress
    // 0.75 are at phase 0.5.
    const float phase = progress >= 1 ? 1 : Wrap(progress * float(layer.cycles), 1);
    std::visit([&](const auto& motion) { motion.Apply(phase, pose); }, layer.motion);
  }
}

}  // namespace engine
