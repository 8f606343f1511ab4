// How a racer slides: along a direction that triggers on the slide replace, at a speed that pads and jumps change for a
// while, and across the slide as she is steered.
#pragma once

#include "engine/physics/physics.h"
#include "minigames/water/slide/input_systems.h"
#include "toolkit/splines/spline.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline Movement {

class VelocityMovement : public Component {
 public:
  AUTHORED(VelocityMovement, Component, IsMovementAllowed, VelocityChangeSpeed, InputDirectionMultiplier, _body);

  void Initialize(Ref<IInputSystem> inputSystem) { _inputSystem = inputSystem; }
  Vec2 Velocity() const { return _body->velocity; }
  void SetVelocity(Vec2 velocity) { _body->velocity = velocity; }

  bool IsMovementAllowed = false;
  float VelocityChangeSpeed = 10;
  Vec2 MovementDirection;
  float MovementDirectionMultiplier = 0;
  float InputDirectionMultiplier = 0;

 private:
  void OnPhysicsStep() override;
  Vec2 SmoothDamp(Vec2 current, Vec2 target);

  Ref<Body> _body;
  Ref<IInputSystem> _inputSystem;
  Vec2 _velocity;  // the rate of the smoothing, not of the body
};

struct IMovementDirectionCalculation {
  virtual ~IMovementDirectionCalculation() = default;
  virtual Vec2 CalculateDirection() = 0;
};
using DirectionSource = std::shared_ptr<IMovementDirectionCalculation>;

// The direction's length scales the speed.
class ConstantMovementDirectionCalculation : public IMovementDirectionCalculation {
 public:
  explicit ConstantMovementDirectionCalculation(Vec2 direction) : _direction(direction) {}
  Vec2 CalculateDirection() override { return _direction; }

 private:
  Vec2 _direction;
};

class Path : public Component {
 public:
  AUTHORED(Path, Component, CubicBezierSpline);

  Vec3 PointAt(float t) const { return CubicBezierSpline->GetPointInCurveWorldCoordinates(t); }

  Ref<::CubicBezierSpline> CubicBezierSpline;
};

// The way the path runs beside the racer. At its end there is none, so a direction trigger must follow every path.
class PathDirectionCalculation : public IMovementDirectionCalculation {
 public:
  PathDirectionCalculation(Ref<Node> character, Ref<Path> path, float step);
  Vec2 CalculateDirection() override;

 private:
  Ref<Node> _character;
  Ref<Path> _path;
  float _step, _t;
};

class MovementDirectionSetter : public Component {
 public:
  AUTHORED(MovementDirectionSetter, Component, _movement);

  void SetMovementDirectionCalculation(DirectionSource calculation) {
    _movementDirectionCalculation = std::move(calculation);
  }

 private:
  void OnPhysicsStep() override;

  Ref<VelocityMovement> _movement;
  DirectionSource _movementDirectionCalculation;
};

class ConstantSetMovementDirectionCalculation : public Component, public ContactListener {
 public:
  AUTHORED(ConstantSetMovementDirectionCalculation, Component, _direction);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Vec2 _direction;
};

class PathSetMovementDirectionCalculation : public Component, public ContactListener {
 public:
  AUTHORED(PathSetMovementDirectionCalculation, Component, _path, _step);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<Path> _path;
  float _step = 0.01f;
};

class MovementMultiplierModifier : public Component {
 public:
  AUTHORED(MovementMultiplierModifier, Component, DefaultMultuplier, _movement, TargetMultiplier);

  // The last change decides when the default comes back.
  void Modify(float targetValue, float duration);
  float TargetMultiplierFromModify();

  float DefaultMultuplier = 5;
  float TargetMultiplier = 5;

 private:
  void OnPhysicsStep() override { _movement->MovementDirectionMultiplier = TargetMultiplier; }
  Routine ResetAfter(float seconds);

  Ref<VelocityMovement> _movement;
  RoutineHandle _reset;
  std::optional<float> _targetMultiplierFromModify;
};

class SpeedModifierTrigger : public Component, public ContactListener {
 public:
  AUTHORED(SpeedModifierTrigger, Component, _targetSpeedModifier, _duration);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  float _targetSpeedModifier = 1, _duration = 0;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Movement
