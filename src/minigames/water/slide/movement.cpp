/*
 * Moves a racer by writing her body's velocity at each physics step. Triggers on the slide give
 * MovementDirectionSetter a new direction source, and the setter copies that source's answer into
 * VelocityMovement. MovementMultiplierModifier supplies the speed along that direction, which pads
 * and jumps alter. VelocityMovement joins both with the steering and eases the body towards the
 * result.
 */
#include "minigames/water/slide/movement.h"

#include "minigames/water/slide/character.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline Movement {
namespace {

constexpr int kPathSamples = 100;

}  // namespace

REGISTER(VelocityMovement);
REGISTER(Path);
REGISTER(MovementDirectionSetter);
REGISTER(ConstantSetMovementDirectionCalculation);
REGISTER(PathSetMovementDirectionCalculation);
REGISTER(MovementMultiplierModifier);
REGISTER(SpeedModifierTrigger);

void VelocityMovement::OnPhysicsStep() {
  if (!IsMovementAllowed) return;
  const Vec2 input = _inputSystem ? _inputSystem->Direction() : Vec2();
  // Swapping the axes makes steering act across the slide: a direction of (1, 0) gives (0, 1), so
  // only the vertical input counts. The absolute value keeps up as up, whichever way the slide
  // runs.
  const Vec2 across = glm::abs(Vec2(MovementDirection.y, MovementDirection.x));
  const Vec2 target = MovementDirection * MovementDirectionMultiplier + across * input * InputDirectionMultiplier;
  SetVelocity(SmoothDamp(Velocity(), target));
}

// One step of a critically damped spring whose smoothing time is the step itself.
Vec2 VelocityMovement::SmoothDamp(Vec2 current, Vec2 target) {
  // The spring's frequency times the step is always 2 here, so the decay is a constant 1 / 6.8,
  // about 0.147, close to exp(-2).
  constexpr float kX = 2, kDecay = 1 / (1 + kX + 0.48f * kX * kX + 0.235f * kX * kX * kX);
  const float step = Clock::Delta(), omega = kX / step;
  // Caps the change per step: at a change speed of 10 and a step of 0.02, the goal lies at most
  // 0.2 from the current velocity.
  const Vec2 goal = Approach(current, target, VelocityChangeSpeed * step);
  const Vec2 change = current - goal, pull = (_velocity + omega * change) * step;
  _velocity = (_velocity - omega * pull) * kDecay;
  const Vec2 result = goal + (change + pull) * kDecay;
  // A positive product means the result has passed the target. It then stops exactly there, and
  // the rate is cleared so that it does not carry on into the next step.
  if (glm::dot(target - current, result - target) <= 0) return result;
  _velocity = {};
  return target;
}

PathDirectionCalculation::PathDirectionCalculation(Ref<Node> character, Ref<Path> path, float step)
    : _character(character), _path(path), _step(step) {
  const std::vector<Vec3> points = path->CubicBezierSpline->GetWorldPoints(kPathSamples);
  const auto nearest =
      std::ranges::min_element(points, {}, [&](Vec3 point) { return glm::distance(point, character->Position()); });
  // Dividing by the last index makes the final point 1: index 25 of 101 points gives 0.25.
  _t = float(nearest - points.begin()) / float(points.size() - 1);
}

Vec2 PathDirectionCalculation::CalculateDirection() {
  const Vec3 racer = _character->Position();
  Vec3 from = _path->PointAt(_t), to = _path->PointAt(_t + _step);
  if (glm::distance(racer, to) < glm::distance(Vec2(racer), Vec2(from))) {
    _t = Saturate(_t + _step);
    // The old next point becomes the start, and a new one is fetched beyond it. The racer advances
    // by at most one step per call, and never back.
    from = std::exchange(to, _path->PointAt(_t + _step));
  }
  return Normalized(Vec2(to - from));
}

void MovementDirectionSetter::OnPhysicsStep() {
  if (_movementDirectionCalculation) _movement->MovementDirection = _movementDirectionCalculation->CalculateDirection();
}

void ConstantSetMovementDirectionCalculation::OnTriggerEnter(Ref<Collider> other) {
  if (const auto setter = other->Get<MovementDirectionSetter>())
    setter->SetMovementDirectionCalculation(std::make_shared<ConstantMovementDirectionCalculation>(_direction));
}

void PathSetMovementDirectionCalculation::OnTriggerEnter(Ref<Collider> other) {
  // A fresh source for each entry, since it remembers how far along the path that one racer is.
  if (const auto setter = other->Get<MovementDirectionSetter>())
    setter->SetMovementDirectionCalculation(std::make_shared<PathDirectionCalculation>(other->GetNode(), _path, _step));
}

void MovementMultiplierModifier::Modify(float targetValue, float duration) {
  // TargetMultiplier is the speed in use; the other value is the base that a jump's curve scales.
  _targetMultiplierFromModify = TargetMultiplier = targetValue;
  // Restarting drops the earlier wait: after a 3 second change at time 0 and a 1 second change at
  // time 1, the default returns at time 2.
  RestartRoutine(_reset, ResetAfter(duration));
}

Routine MovementMultiplierModifier::ResetAfter(float seconds) {
  co_await Seconds(seconds);
  _targetMultiplierFromModify = TargetMultiplier = DefaultMultuplier;
}

float MovementMultiplierModifier::TargetMultiplierFromModify() {
  // Fixed at the first request, before a jump's curve has written over the authored value.
  if (!_targetMultiplierFromModify) _targetMultiplierFromModify = TargetMultiplier;
  return *_targetMultiplierFromModify;
}

void SpeedModifierTrigger::OnTriggerEnter(Ref<Collider> other) {
  const auto modifier = other->Get<MovementMultiplierModifier>();
  if (!modifier) return;
  // A modifier of exactly 1 counts as slowing: no sound, and the slow-down animation.
  const bool faster = _targetSpeedModifier > 1;
  if (faster) FxSoundPlayer::Instance->PlaySound("SFX_water_acceleration", GetNode()->Position());
  if (const auto racer = other->Get<Character>())
    racer->Animations()->EnterState(faster ? TypeOf<SpeedUpState>() : TypeOf<SpeedDownState>());
  // Scales the default, not the current speed, so pads do not stack: with a default of 5, two pads
  // of 2 give 10, not 20.
  modifier->Modify(modifier->DefaultMultuplier * _targetSpeedModifier, _duration);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Movement
