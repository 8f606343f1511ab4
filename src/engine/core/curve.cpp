/*
 * Builds keys from points or authored data and evaluates the cubic between them. All of it rests
 * on one order: _keys is sorted by time, and keys of equal time stay in the order given. The
 * factories first place keys with level slopes, then derive slopes from neighbouring keys; slopes
 * written in the data replace those last.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  // Two keys at the same time form a step, which has no finite slope; 0 avoids the division.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Curve Through(const std::vector<Vec2>& points) {
  Curve curve;
  for (const Vec2& point : points) curve.Add({point.x, point.y});
  return curve;
}

std::vector<Vec2> ReadPoints(const Data::List& items) {
  std::vector<Vec2> points;
  for (const Data& item : items) {
    if (item.IsNumber()) {
      // Three items get times 0, 0.5 and 1. The max keeps a single item at time 0 instead of
      // dividing 0 by 0.
      points.emplace_back(float(points.size()) / float(std::max<size_t>(items.size() - 1, 1)), item.Float());
    } else if (item.Items().size() >= 2 && item.Items().size() <= 4) {
      points.emplace_back(item.Items()[0].Float(), item.Items()[1].Float());
    } else {
      item.Fail("a key is [time, value], [time, value, slope] or [time, value, slope in, slope out]");
    }
    // Equal times pass. FromData pairs items with keys by index, which holds only while sorting
    // moves nothing.
    if (points.size() > 1 && points.back().x < points[points.size() - 2].x) item.Fail("keys must be in order of time");
  }
  return points;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Constant(float value) { return Through({{0, value}}); }

Curve Curve::Linear(const std::vector<Vec2>& points) {
  Curve curve = Through(points);
  std::vector<Key>& keys = curve._keys;
  // With both slopes equal to the chord's, the cubic in At reduces to a straight line.
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].slope_out = keys[i].slope_in = Slope(keys[i - 1], keys[i]);
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Through(points);
  std::vector<Key>& keys = curve._keys;
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = Slope(keys[i - 1], keys[i]);
    // Chords of 1 and 3 give 2 * 3 / 4 = 1.5. Where the signs differ or one chord is level, the
    // slope stays 0.
    const float after = Slope(keys[i], keys[i + 1]);
    // The harmonic mean is never steep enough to carry the cubic past a neighbouring key.
    if (before * after > 0) keys[i].slope_in = keys[i].slope_out = 2 * before * after / (before + after);
  }
  return curve;
}

Curve Curve::FromData(const Data& data) {
  if (data.IsNumber()) return Constant(data.Float());
  if (data.IsMap()) {
    data.AllowOnly({"linear"});
    return Linear(ReadPoints(data.Require("linear").Items()));
  }
  const Data::List& items = data.Items();
  Curve curve = Smooth(ReadPoints(items));
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsList() || items[i].Items().size() == 2) continue;
    // With three entries, [2] and back() are the same one, so both sides share it.
    curve._keys[i].slope_in = items[i].Items()[2].Float();
    curve._keys[i].slope_out = items[i].Items().back().Float();
  }
  return curve;
}

Data Curve::ToData() const {
  Data::List items;
  for (const Key& key : _keys) items.emplace_back(Data::List{key.time, key.value, key.slope_in, key.slope_out});
  return items;
}

float Curve::At(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than time, so span is above 0 even among keys of equal time, and
  // at a step the last of them counts.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = next[-1];
  if (next == _keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope_out * rest - next->slope_in * t);
}

void Curve::Add(Key key) { _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key); }

}  // namespace engine
