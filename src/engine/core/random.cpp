/*
 * Steps a 64-bit state, mixes it into bits and shapes those into ranges and points.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace engine {

// SplitMix64. The standard distributions differ between libraries, so the ranges are our own too.
uint64_t RandomStream::Bits() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Int(int from, int to) {
  const int64_t span = int64_t{to} - from;
  if (span == 0) return from;
  // Int(5, 2) has a span of -3: offsets 0 to 2 give 5, 4 or 3.
  const auto offset = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float RandomStream::Float(float from, float to) {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, and dividing by the largest such number lets `to` itself come
  // out.
  return Lerp(from, to, static_cast<float>(Bits() >> (64 - kBits)) / ((1 << kBits) - 1));
}

Vec2 RandomStream::InCircle() {
  // The root spreads points evenly by area; without it they would crowd the centre.
  const float radius = std::sqrt(Float());
  return Direction(Float(0, 360)) * radius;
}

}  // namespace engine
