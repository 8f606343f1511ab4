// Seeded random numbers, the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// A sequence of its own, for looks that must not disturb the play (particles) or for things made from a seed.
class RandomStream {
 public:
  explicit constexpr RandomStream(uint64_t seed = 1) : _state(seed) {}

  uint64_t Bits();
  // From `from` up to but without `to`; `from` when they are equal. A reversed range counts down.
  int Int(int from, int to);
  // Both ends included, in either order.
  float Float(float from = 0, float to = 1);
  Vec2 InCircle();  // of radius 1

 private:
  uint64_t _state;
};

// The sequence that all play draws from.
class Random {
 public:
  static void Seed(uint64_t seed) { _stream = RandomStream(seed); }

  static uint64_t Bits() { return _stream.Bits(); }
  static int Int(int from, int to) { return _stream.Int(from, to); }
  static float Float(float from = 0, float to = 1) { return _stream.Float(from, to); }
  static Vec2 InCircle() { return _stream.InCircle(); }

  template <class Items>
  static decltype(auto) Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("nothing to pick from");
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items))));
  }

  template <class Items>
  static void Shuffle(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left)
      std::swap(items[left - 1], items[Int(0, left)]);
  }

 private:
  static inline RandomStream _stream;
};

}  // namespace engine
