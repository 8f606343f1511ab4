// The timelines that change one property of something. Only the tween sources include this.
#pragma once

#include "engine/animation/tween/timeline.h"

namespace engine {

// Up to four numbers that can be read and written together.
struct Property {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

// The straight way from one value to another.
class Motion : public Timeline {
 public:
  Motion(Owner target, Property property, Vec4 to, float seconds);

 protected:
  void Begin() override;
  float Distance() const override { return glm::distance(_from, _to); }
  void PoseLap(double time, int added) override { _property.set(ValueAt(Progress(time), added)); }
  Vec4 ValueAt(float progress, int added) const;

  Property _property;
  Vec4 _given, _from, _to;
};

class TurnMotion : public Motion {
 public:
  using Motion::Motion;

 private:
  void Begin() override;
};

class JumpMotion : public Motion {
 public:
  JumpMotion(Owner target, Property position, Vec3 to, float height, int hops, float seconds);

 private:
  void PoseLap(double time, int added) override;

  float _height;
  int _hops;
};

// Leaves a value by a curve of offsets and comes back to it.
class WobbleMotion : public Motion {
 public:
  // `offsets` are reached at even times between the start and the end. Wobbles of one `kind` replace each other.
  WobbleMotion(Owner target, Property property, int kind, std::vector<Vec3> offsets, float seconds);

 private:
  void Begin() override;
  void PoseLap(double time, int added) override;

  int _kind;
  std::vector<Vec3> _offsets;
};

class PathMotion : public Timeline {
 public:
  PathMotion(Owner target, Property position, std::vector<Vec3> points, PathShape shape, float seconds);

 private:
  void Begin() override;
  float Distance() const override { return _route.Length(); }
  void PoseLap(double time, int added) override;
  void PlayLap(double time, int added, Calls calls) override;
  void ResetLap(bool) override { _points_passed = 0; }

  Property _position;
  std::vector<Vec3> _points;
  PathShape _shape;
  Route _route;  // starts one point before `_points`
  size_t _points_passed = 0;
};

}  // namespace engine
