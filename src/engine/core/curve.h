// A curve gives a number for each time: a cubic through keys, each with a slope on either side.
// Before its first key and after its last it stays level.
//
// In content, a curve is one of
//   3                              a constant
//   [0, 1, 0.2]                    values spread evenly from time 0 to 1, joined smoothly
//   [[0, 0], [0.4, 1, 0], [1, 0]]  keys: time, value, and if wanted one slope, or the slopes in and out
//   {linear: [0, 1, 0]}            either list, joined by straight lines
#pragma once

#include <span>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope_in = 0;
    float slope_out = 0;

    bool operator==(const Key&) const = default;
  };

  Curve() = default;  // 0 everywhere
  explicit Curve(std::vector<Key> keys);

  // Points are (time, value).
  static Curve Constant(float value);
  static Curve Linear(const std::vector<Vec2>& points = {{0, 0}, {1, 1}});
  // Level at both ends and at every peak, so it never overshoots its points. By default it eases in and out.
  static Curve Smooth(const std::vector<Vec2>& points = {{0, 0}, {1, 1}});

  static Curve FromData(const Data& data);
  Data ToData() const;

  float At(float time) const;
  void Add(Key key);

  std::span<const Key> Keys() const { return _keys; }  // in order of time
  bool IsEmpty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> _keys;
};

template <>
struct Coding<Curve> {
  static void Read(Curve& curve, const Data& data, FieldReader&) { curve = Curve::FromData(data); }
  static Data Write(const Curve& curve, const FieldWriter&) { return curve.ToData(); }
};

}  // namespace engine
