/*
 * Turns a racket's contact with the ball into a shot. RacketBase fixes the order of steps, and the
 * derived rackets supply the velocity: the bot's from the tables, the player's from her movement
 * once the serve is done. Each hit is also announced through a static event, shared by all
 * rackets, which drives the lights here.
 */
#include "minigames/sport/tabletennis/rackets.h"

#include "engine/animation/tween/tween.h"

namespace Tennis {
namespace {

constexpr float kAimingSeconds = 0.2f;
constexpr float kNearAim = 20, kFarAim = 40;
constexpr float kMostSideways = 0.5f;  // of the speed forwards
constexpr float kSwingSeconds = 1;

}  // namespace

REGISTER(HitManager);
REGISTER(TargetMoving);
REGISTER(RacketBase);
REGISTER(PlayerRacket);
REGISTER(Racket);
REGISTER(Effects);

Vec3 HitManager::FirstHitVelocity(Vec3 direction) const {
  const Serve& serve = Random::Pick(_firstHitServes);
  // A serve goes down at once: straight ahead with Force 20 and Duration 5 it is (0, -5, 20).
  return direction * serve.Force - Vec3(0, serve.Duration, 0);
}

Vec3 HitManager::HitVelocity(Vec3 direction) const {
  const Serve& shot = Random::Pick(_hitServes);
  return direction * shot.Force + Vec3(0, shot.Duration, 0);
}

void TargetMoving::RandomMoving() { Tween::MoveX(GetNode(), Random::Float(minX, maxX), kAimingSeconds); }

void RacketBase::OnSolidCollision(const SolidContact& contact) {
  const Ref<TennisBall> ball = contact.other->Get<TennisBall>();
  if (!ball) return;
  // OnHit must come first: it reads FirstHit, cleared below, and the aim, which then moves for the
  // next shot.
  OnHit(*ball);
  _target->RandomMoving();
  BallHit(_isPlayer);
  SetFirstHit(false);
}

void PlayerRacket::OnHit(TennisBall& ball) {
  ball.SetVelocity(FirstHit ? _hitManager->FirstHitVelocity(Normalized(ToAim()))
                            : HitVelocity(ball.GetNode()->Position().y));
  StartRoutine(FollowThrough());
  _moving->FirstHit();
}

Vec3 PlayerRacket::HitVelocity(float ballY) const {
  // An aim 30 away is halfway from 20 to 40 and gets the middle force.
  const float forceSpeed = Remap(glm::length(ToAim()), kNearAim, kFarAim, _minForce, _maxForce);
  // Adding the forward vector gives a resting racket a direction too. A sum of (3, 0, 4) has x
  // 0.6, cut to 0.5.
  const float sideways = Clamp(Normalized(_rb->velocity + GetNode()->Forward()).x, -kMostSideways, kMostSideways);
  // With _direction 8, a ball at height 5 goes up at 3 and one at 10 goes down at 2.
  const float forceUp = _direction - ballY;
  return {sideways * forceSpeed, forceUp, forceSpeed};
}

// One swing must not touch the ball twice.
Routine PlayerRacket::FollowThrough() {
  _collider->SetEnabled(false);
  co_await RealSeconds(kSwingSeconds);
  _collider->SetEnabled(true);
}

void Racket::OnHit(TennisBall& ball) {
  const Vec3 direction = Normalized(ToAim());
  ball.SetVelocity(FirstHit ? _hitManager->FirstHitVelocity(direction) : _hitManager->HitVelocity(direction));
}

void Effects::OnCreated() {
  _yourLight->SetEnabled(false);
  _opponentLight->SetEnabled(false);
  RacketBase::BallHit.Add(this, &Effects::SetEffect);
}

void Effects::SetEffect(bool isPlayer) {
  _yourLight->SetEnabled(isPlayer);
  _opponentLight->SetEnabled(!isPlayer);
}

}  // namespace Tennis
