/*
 * Moves a swimmer's head frame by frame, with the tail in tow. Both kinds of steering settle on a
 * direction, limit how sharply it departs from the heading, blend the heading towards it and ease
 * the position to a goal that the borders have checked. Init must set the heading first, and Stop
 * ends both the steering and the towing.
 */
#include "minigames/water/snake/steering.h"

#include "minigames/water/snake/swimmers.h"

namespace VuvuZedu::Snake {
namespace {

constexpr float kSearchAngle = 90;

}  // namespace

REGISTER(Moving);
REGISTER(PlayerMoving);
REGISTER(OpponentMoving);

float EasedShare(float smoothing, float delta) {
  // With a smoothing of 0.98 and no time passed, the formula alone would still give 0.02, hence
  // the separate zero. A delta of 0.02 gives 1 - 0.98 * 0.98, about 0.04 of the way.
  return delta == 0 ? 0 : Saturate(1 + (delta - 1) * Saturate(smoothing));
}

Vec2 DirectionInAngle(float maxAngle, Vec2 previous, Vec2 move) {
  const float alignment = glm::dot(Normalized(previous), Normalized(move));
  if (alignment == 0) return previous;
  const float angle = std::acos(Clamp(alignment, -1, 1)) * kDegreesPerRadian;
  return angle <= maxAngle ? move : Rotated(previous, -maxAngle);
}

Vec2 Vector2DIrectionInterpolator::Update(float factor) {
  const float alignment = glm::dot(_current, _target);
  if (alignment == 1) return _current;
  if (alignment == -1) _current = Rotated(_current, 1);  // or the blend would pass through zero
  return _current = Normalized(Lerp(_current, _target, factor));
}

void Moving::SetOff(Vec2 heading) {
  _interpolator = Vector2DIrectionInterpolator(heading);
  _isMoving = true;
}

void Moving::OnFrame() {
  if (!_isMoving || Clock::Delta() == 0) return;
  // Comes before the head moves, so the links are towed after the place it reached last frame.
  _tail->UpdateTail();
  Steer();
}

void Moving::TurnTowards(Vec2 direction) {
  _interpolator.SetTarget(direction);
  _interpolator.Update(Clock::Delta() * _rotateSpeed);
}

void Moving::EaseTowards(Vec2 goal) { GetNode()->SetPosition(Lerp(Place(), goal, EasedShare(_speed, Clock::Delta()))); }

void PlayerMoving::Steer() {
  const Vec2 stroke = DirectionInAngle(_maxAngle, Heading(), Direction());
  TurnTowards(Normalized(stroke));
  // The stroke is not normalised here: within the allowed angle, half a tilt sets a goal half as
  // far ahead and so slows her.
  EaseTowards(_borders->CheckBorders(Place() + stroke));
  Heading().x > 0 ? _animation->SwimRight() : _animation->SwimLeft();
}

void OpponentMoving::Init() {
  SetOff(Normalized(Random::InCircle()));
  ResetTarget();
}

void OpponentMoving::Steer() {
  // Seeking sets the direction afresh, the casters then bend it, and the limit comes last so that
  // it holds for the sum of both.
  if (_hasTarget) Seek();
  for (const Ref<Caster2D>& caster : _caster2Ds) Swerve(*caster);
  _direction = DirectionInAngle(_maxAngle, Heading(), _direction);
  TurnTowards(_direction);
  EaseTowards(_borders->CheckBordersWithOffset(Place() + Heading()));
  Heading().x > 0 ? _animation->SwimLeft() : _animation->SwimRight();
}

void OpponentMoving::ResetTarget() { SetTarget(_spawner->GetNearestTransform(GetNode()->Position(), _radius)); }

void OpponentMoving::GetTargetByAngel(float angle) {
  SetTarget(_spawner->GetNearestTransform(GetNode()->Position(), _radius, Heading(), angle));
}

// With nothing to swim to, she makes for the middle of the pool.
void OpponentMoving::SetTarget(Ref<Lifebuoy> lifebuoy) {
  _lifebuoy = lifebuoy;
  _hasTarget = static_cast<bool>(lifebuoy);
  _point = lifebuoy ? Vec2(lifebuoy->GetNode()->Position()) : Vec2();
}

void OpponentMoving::Seek() {
  // While her lifebuoy is still active she searches by her heading, which may switch her to
  // another one; once it is gone, or she has none, the heading no longer counts.
  _lifebuoy && _lifebuoy->IsActive ? GetTargetByAngel(kSearchAngle) : ResetTarget();
  _direction = Normalized(_point - Place());
}

void OpponentMoving::Swerve(Caster2D& caster) {
  caster.GetNode()->SetLocalAngle(AngleOf(Heading()) - 90);
  if (caster.hitCount() == 0) _hasTarget = true;
  for (int i = 0; i < caster.hitCount(); ++i) {
    const CastHit hit = caster.GetHit(i);
    if (!hit.node || !IsAnotherSnake(*hit.node)) continue;
    const float turn = TurnBetween(AngleOf(caster.direction()), AngleOf(Heading()));
    _direction = Rotated(_direction, _distanceToInfluence.At(hit.distance) * turn);
    // A target left standing would let Seek overwrite the swerve in the next frame.
    _hasTarget = false;
    _lifebuoy = nullptr;
  }
}

bool OpponentMoving::IsAnotherSnake(const Node& node) const {
  // A caster may meet a tail or a head. Both lead to a swimmer, so her own tail is ruled out as
  // well as her own head.
  const Ref<SnakeTail> tail = node.Get<SnakeTail>();
  const Ref<BasePlayer> swimmer = tail ? tail->Player() : node.Get<BasePlayer>();
  return swimmer && swimmer != _tail->Player();
}

}  // namespace VuvuZedu::Snake
