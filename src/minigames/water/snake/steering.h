// How swimmers find their way: the player's by the stick, a bot by seeking lifebuoys and swerving from other snakes.
// Each frame a swimmer eases towards a point at most one unit ahead, so her pace grows with the frame rate.
#pragma once

#include "engine/core/curve.h"
#include "engine/ui/joystick.h"
#include "minigames/water/snake/player_animation.h"
#include "minigames/water/snake/snake_tail.h"
#include "toolkit/casters/caster_2d.h"
#include "toolkit/maths/interpolator.h"

namespace VuvuZedu::Snake {

// The share of the remaining way to cover in a frame; none while the game is paused.
float EasedShare(float smoothing, float delta);
// `move`, unless it is too sharp a turn from `previous`: that is made clockwise, whichever side was asked for.
Vec2 DirectionInAngle(float maxAngle, Vec2 previous, Vec2 move);

// Turns a unit vector towards its target.
class Vector2DIrectionInterpolator : public Interpolator<Vec2> {
 public:
  using Interpolator::Interpolator;
  Vec2 Update(float factor) override;
};

class IMoveble {
 public:
  virtual ~IMoveble() = default;
  virtual void Init() = 0;
  virtual void Stop() = 0;
};

// What the two kinds of steering share.
class Moving : public Component, public IMoveble {
 public:
  AUTHORED(Moving, Component, _animation, _tail, _borders, _rotateSpeed, _speed, _maxAngle);

  void Stop() override { _isMoving = false; }

 protected:
  explicit Moving(float rotateSpeed) : _rotateSpeed(rotateSpeed) {}

  virtual void Steer() = 0;
  void SetOff(Vec2 heading);
  void TurnTowards(Vec2 direction);
  void EaseTowards(Vec2 goal);
  Vec2 Heading() const { return _interpolator.Current(); }
  Vec2 Place() const { return GetNode()->Position(); }

  Ref<PlayerAnimation> _animation;
  Ref<SnakeTail> _tail;
  Asset<Borders> _borders;
  float _maxAngle = 90;

 private:
  void OnFrame() override;

  float _rotateSpeed, _speed = 0.98f;
  bool _isMoving = false;
  Vector2DIrectionInterpolator _interpolator{Vec2()};
};

class PlayerMoving : public Moving {
 public:
  AUTHORED(PlayerMoving, Moving);

  PlayerMoving() : Moving(20) {}

  void Init() override { SetOff({0, -1}); }
  void SetJoystick(Ref<Joystick> joystick) { _joystick = joystick; }
  Vec2 Direction() const { return _joystick->Tilt(); }

 private:
  void Steer() override;

  Ref<Joystick> _joystick;
};

class OpponentMoving : public Moving {
 public:
  AUTHORED(OpponentMoving, Moving, _radius, _caster2Ds, _distanceToInfluence);

  OpponentMoving() : Moving(5) {}

  void Init() override;
  void SetLinkForObjectSpawn(Ref<ObjectSpawner> spawner) { _spawner = spawner; }

 private:
  void Steer() override;
  void ResetTarget();
  void GetTargetByAngel(float angle);
  void SetTarget(Ref<Lifebuoy> lifebuoy);
  void Seek();
  void Swerve(Caster2D& caster);
  bool IsAnotherSnake(const Node& node) const;

  float _radius = 5;
  std::vector<Ref<Caster2D>> _caster2Ds;  // on one node, whose up is turned along the heading
  Curve _distanceToInfluence;
  Ref<ObjectSpawner> _spawner;
  Ref<Lifebuoy> _lifebuoy;
  bool _hasTarget = false;
  Vec2 _point, _direction{-1, 0};
};

}  // namespace VuvuZedu::Snake
