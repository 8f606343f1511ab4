/*
 * Computes the values that a timeline writes to its property as it plays. Begin reads where the
 * property stands at that moment, and every later pose is worked out from that start and the
 * progress, so no error builds up from frame to frame. Straight, turning, hopping and wobbling
 * motions share one start and end; the path motion measures a route instead.
 */
#include "engine/animation/tween/motions.h"

namespace engine {

Motion::Motion(Owner target, Property property, Vec4 to, float seconds)
    : Timeline(target, seconds), _property(std::move(property)), _given(to) {}

void Motion::Begin() {
  _from = _property.get();
  _to = options.relative ? _from + _given : _given;
}

// The exact end is returned as given, without the rounding of an extrapolation.
Vec4 Motion::ValueAt(float progress, int added) const {
  return progress == 1 && added == 0 ? _to : Extrapolate(_from, _to, progress + float(added));
}

void TurnMotion::Begin() {
  Motion::Begin();
  if (options.relative || options.long_way) return;
  // The start is what moves by whole turns, so that the end stays exactly as it was given.
  for (int axis = 0; axis < 3; ++axis) {
    // From 350 to 10 the turn is -340, so the start becomes -10 and the way is 20 forwards.
    const float turn = _to[axis] - _from[axis];
    if (std::abs(turn) > 180) _from[axis] = _to[axis] - TurnBetween(0, turn);
  }
}

JumpMotion::JumpMotion(Owner target, Property position, Vec3 to, float height, int hops, float seconds)
    : Motion(target, std::move(position), {to, 0}, seconds), _height(height), _hops(std::max(hops, 1)) {
  options.ease = Ease::Linear;
}

void JumpMotion::PoseLap(double time, int added) {
  const float progress = Progress(time);
  // The parabola 4h(1-h) is 0 at both ends of a hop and 1 in its middle. With 2 hops, progress
  // 0.25 gives h = 0.5, the full height.
  const float hop = Wrap(progress * float(_hops), 1);
  _property.set(ValueAt(progress, added) + Vec4(0, _height * 4 * hop * (1 - hop), 0, 0));
}

WobbleMotion::WobbleMotion(Owner target, Property property, int kind, std::vector<Vec3> offsets, float seconds)
    : Motion(target, std::move(property), {}, seconds), _kind(kind), _offsets(std::move(offsets)) {
  options.ease = Ease::Linear;
  // A zero offset at both ends makes it leave from and return to the start, and ensures at least
  // one swing.
  _offsets.insert(_offsets.begin(), Vec3());
  _offsets.emplace_back();
}

void WobbleMotion::Begin() {
  for (const std::shared_ptr<Timeline>& timeline : Running()) {
    auto* other = dynamic_cast<WobbleMotion*>(timeline.get());
    // An earlier wobble is finished first, which brings the value back to rest; otherwise Begin
    // would take a displaced value as the start.
    if (other && other != this && other->_kind == _kind && other->options.target == options.target &&
        other->HasBegun()) {
      other->Complete(Calls::Final);
    }
  }
  Motion::Begin();
}

void WobbleMotion::PoseLap(double time, int) {
  const float swings = Saturate(Progress(time)) * float(_offsets.size() - 1);
  // At progress 1 the index would be one too high, so the last swing is kept and played to its
  // end.
  const size_t swing = std::min(static_cast<size_t>(swings), _offsets.size() - 2);
  const float t = Eased(swing == 0 ? Ease::OutSine : Ease::InOutSine, swings - float(swing));
  _property.set(_from + Vec4(Lerp(_offsets[swing], _offsets[swing + 1], t), 0));
}

PathMotion::PathMotion(Owner target, Property position, std::vector<Vec3> points, PathShape shape, float seconds)
    : Timeline(target, seconds), _position(std::move(position)), _points(std::move(points)), _shape(shape) {}

void PathMotion::Begin() {
  const Vec3 start = _position.get();
  std::vector<Vec3> points = {start};
  for (const Vec3& point : _points) points.push_back(options.relative ? start + point : point);
  _route = Route(points, _shape);
}

void PathMotion::PoseLap(double time, int added) {
  const Vec3 whole_way = _route.PointAt(_route.Length()) - _route.PointAt(0);
  _position.set({_route.PointAt(Progress(time) * _route.Length()) + whole_way * float(added), 0});
}

void PathMotion::PlayLap(double time, int added, Calls calls) {
  PoseLap(time, added);
  const int move = MoveNumber();
  const float distance = Progress(time) * _route.Length();
  // Point 0 of the route is the start, hence the 1 added.
  while (_points_passed < _points.size() && _route.DistanceTo(_points_passed + 1) <= distance) {
    const int index = static_cast<int>(_points_passed++);
    if (calls != Calls::All) continue;
    for (const Callback<int>& callback : std::vector(options.on_waypoint)) {
      callback(index);
      if (Interrupted(move)) return;
    }
  }
}

}  // namespace engine
