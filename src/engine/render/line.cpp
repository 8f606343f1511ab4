/*
 * Turns the points of a line or trail into a stroke: a subclass gives them in the world, and
 * Ribbon sets width, colour and texture by the way along them. A trail's points are marks dropped
 * as its node moves and removed with age.
 */
#include "engine/render/line.h"

#include "engine/core/clock.h"
#include "engine/render/stroke.h"

namespace engine {

REGISTER(Ribbon);
REGISTER(Line);
REGISTER(Trail);

Rect Ribbon::LocalBounds() const {
  const std::vector<Vec3> points = WorldPoints();
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  for (Vec2 point : points) box = box.Including(point);
  const float widest = taper.empty() ? width : width * std::ranges::max(taper);
  return {box.min - widest / 2, box.max + widest / 2};
}

void Ribbon::Draw(Batch& batch) {
  const std::vector<Vec3> points = WorldPoints();
  std::vector<StrokePoint> stroke;
  stroke.reserve(points.size());
  float length = 0;
  for (const Vec3& point : points) {
    if (!stroke.empty()) length += glm::distance(stroke.back().position, point);
    stroke.push_back({.position = point, .u = length});
  }
  // A second pass, as the share of the way needs the whole length. Until here `u` holds the
  // distance from the start.
  for (StrokePoint& point : stroke) {
    const float along = std::isfinite(length) ? Unlerp(0, length, point.u) : 0;
    point.width = WidthAt(along);
    point.color = Lerp(start_color, end_color, along);
    if (!repeats_picture) point.u = along;
  }
  // The length test comes first: it keeps an empty list from front() and a lone point from
  // counting as closed.
  const bool closed = length > 0 && points.front() == points.back();
  AddStroke(batch, stroke, {material.GetPage(), material.tiling, material.offset, round_ends, closed});
}

float Ribbon::WidthAt(float along) const {
  if (taper.empty()) return width;
  const size_t last = taper.size() - 1, before = size_t(along * last);
  // With taper [1, 0.5, 0], 0.75 along lies halfway from entry 1 to entry 2: a factor of 0.25. At
  // 1, `min` keeps the index in the list.
  return width * Lerp(taper[before], taper[std::min(before + 1, last)], along * last - before);
}

std::vector<Vec3> Line::WorldPoints() const {
  std::vector<Vec3> world = points;
  if (!world_space) {
    const Mat4 transform = RawNode().WorldMatrix();
    for (Vec3& point : world) point = transform * Vec4(point, 1);
  }
  // Draw knows a closed line by this exact copy of the first point.
  if (loop && world.size() > 2) world.push_back(world.front());
  return world;
}

void Trail::AddPoint(Vec3 world) { _marks.push_front({world, _time}); }

void Trail::OnLateFrame() {
  _time += Clock::Delta();
  while (!_marks.empty() && _time - _marks.back().time > seconds) _marks.pop_back();
  const Vec3 here = RawNode().Position();
  if (emitting && (_marks.empty() || glm::distance(_marks.front().position, here) >= spacing)) AddPoint(here);
}

std::vector<Vec3> Trail::WorldPoints() const {
  std::vector<Vec3> points;
  const Vec3 here = RawNode().Position();
  if (emitting && !_marks.empty() && _marks.front().position != here) points.push_back(here);
  for (const Mark& mark : _marks) points.push_back(mark.position);
  return points;
}

}  // namespace engine
