/*
 * Runs the obstacles from contact callbacks and physics steps. Dropping balls start as triggers,
 * are released when the player enters a trigger, and turn solid on reaching an activating zone.
 * Solid inflatables are knocked away at each accepted bump and start to fade at the first. Bars
 * turn back and forth by themselves, and bumpers share an impulse with the pushable object they
 * hit.
 */
#include "minigames/water/slide/obstacles.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/tween/tween.h"
#include "engine/render/sprite.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles {
namespace {

constexpr std::array _hitSounds{"SFX_inflatable_ball_hit_1", "SFX_inflatable_ball_hit_2"};
constexpr float kBallGrowSeconds = 0.5f;

void PlayHitSound(Vec3 position) { FxSoundPlayer::Instance->PlaySound(Random::Pick(_hitSounds), position); }

}  // namespace

REGISTER(PhysicsObstacle);
REGISTER(BallObstacle);
REGISTER(ActivateBallsCollidersOnEnter);
REGISTER(CharacterEnterTrigger);
REGISTER(DropBallsObstacle);
REGISTER(RotatableObstacle);
REGISTER(ConstantRotation);
REGISTER(PushableObject);
REGISTER(CollisionForce);

void PhysicsObstacle::OnCollisionEnter(const Contact& contact) {
  const Ref<Node> other = contact.other_node;
  // The opponent's touch is ignored here: no sound, no push and no fading.
  if (other->GetLayer() != Layers::Player() && !other->Get<PhysicsObstacle>()) return;
  PlayHitSound(GetNode()->Position());
  _body->AddImpulse(Normalized(GetNode()->Position() - other->Position()) * _forceAmount);
  // The exchange returns the old flag, so fading starts once, while later bumps still push and
  // sound.
  if (!std::exchange(_isDisabling, true)) StartRoutine(FadeAway());
}

Routine PhysicsObstacle::FadeAway() {
  co_await Seconds(_delayForDisable);
  for (const Ref<Sprite>& sprite : _renderers) Tween::Fade(sprite, 0, _timeToDisable);
  co_await Seconds(_timeToDisable);
  // Comes after both waits: a delay of 1 and a fade of 0.5 remove the obstacle 1.5 seconds after
  // the first bump.
  GetNode()->Deactivate();
}

void BallObstacle::TryActivateCollisionWithTween() {
  // Being a trigger doubles as the mark of a ball not yet activated. A second zone must not get
  // past this, or it would read a radius that is still growing.
  if (!_collider->IsTrigger()) return;
  const float radius = _collider->Radius();
  _collider->SetTrigger(false);
  // Growing from nothing lets the ball ease away from whatever it overlaps, instead of being solid
  // at full size at once.
  _collider->SetRadius(0);
  Tween::Value(this, 0.f, radius, kBallGrowSeconds, [this](float now) { _collider->SetRadius(now); }).PhysicsTime();
  // Stops the ball where the zone caught it; from here on only contacts move it.
  _body->gravity_scale = 0;
  _body->velocity = {};
}

void ActivateBallsCollidersOnEnter::OnTriggerEnter(Ref<Collider> other) {
  if (const auto ball = other->Get<BallObstacle>()) ball->TryActivateCollisionWithTween();
}

void CharacterEnterTrigger::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetNode()->GetLayer() == Layers::Player()) OnEnter();
}

void DropBallsObstacle::OnCreated() {
  for (const Ref<BallObstacle>& ball : _balls) ball->DisableCollision();
  _characterEnterTrigger->OnEnter.Add(this, &DropBallsObstacle::Open);
}

void DropBallsObstacle::Open() {
  // The balls drop once, however often the player comes back.
  _characterEnterTrigger->OnEnter.Remove(this, &DropBallsObstacle::Open);
  _animator->Trigger("Open");
  for (const Ref<BallObstacle>& ball : _balls) ball->ActivateFalling();
}

void RotatableObstacle::OnPhysicsStep() {
  const Ref<Node> bar = _body->GetNode();
  // Brings the angle within half a turn of 0, so a bar at 350 degrees reads as -10 and can be
  // compared with the limits.
  const float angle = TurnBetween(0, bar->Angle());
  if (angle < _angleFrom) _direction = 1;
  // Turns only once past the limit: with a limit of 30 and steps of 1.2, the bar goes from 29.5 to
  // 30.7 and then back to 29.5.
  if (angle > _angleTo) _direction = -1;
  bar->SetAngle(angle + _direction * _speed * Clock::Delta());
}

void ConstantRotation::OnPhysicsStep() {
  _body->spin = 0;
  GetNode()->SetAngle(0);
}

// The vector's length is the strength. A force works over one physics step, so a lasting push must
// be repeated; an impulse acts at once.
void PushableObject::Push(Vec2 direction, PushMode mode) {
  PlayHitSound(GetNode()->Position());
  if (mode == PushMode::Impulse) {
    _body->AddImpulse(direction);
  } else {
    _body->AddForce(direction);
  }
}

void CollisionForce::OnCollisionEnter(const Contact& contact) {
  const auto other = contact.other_node->Get<PushableObject>();
  if (!other) return;
  const Vec2 away = Normalized(Vec2(_body->GetNode()->Position()) - other->Position());
  const Vec2 impulse = Normalized(away + Random::InCircle()) * _forceAmount;
  _body->AddImpulse(impulse);
  // Equal and opposite: leaving the random tilt aside, a strength of 2 against something on the
  // right gives (-2, 0) here and (2, 0) there.
  other->Push(-impulse, PushMode::Impulse);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles
