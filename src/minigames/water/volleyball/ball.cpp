/*
 * Drives the ball's flight, its spin and its landing, and reports when it comes within a doll's
 * reach. PushTo starts an arc and a spin; touching the ground ends the spin, puts the ball behind
 * the ripples and raises OnGround with the scoring side. Spawn must run before the next rally, as
 * it restores the drawing order that a landing changed.
 */
#include "minigames/water/volleyball/ball.h"

#include "media/audio/audio_controller.h"
#include "toolkit/components/followers.h"
#include "toolkit/shortcuts/physics_extensions.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr int kSlowestSpin = 200, kFastestSpin = 700;

}  // namespace

REGISTER(Ground);
REGISTER(BallView);
REGISTER(BallOrderSwitcher);
REGISTER(BallScoredLogic);
REGISTER(Ball);
REGISTER(BallInTriggerChecker);
REGISTER(BallShadow);

void BallView::PlayAnimation() {
  // The spin loops for ever, so the old one has to be ended before another starts.
  DisableAnimations();
  const float turn = Random::Float() < 0.5f ? -360 : 360;
  const auto speed = static_cast<float>(Random::Int(kSlowestSpin, kFastestSpin));
  // By speed, the number is degrees per second rather than a duration: 360 would make one turn a
  // second.
  _rotationTween =
      Tween::RotateLocal(_root, turn, speed).Relative().BySpeed().Ease(Ease::Linear).Loops(kForever, Loop::Incremental);
}

void Ball::Spawn(Vec2 position) {
  GetNode()->Activate();
  ClearVelocity();
  GetNode()->SetPosition(position);
  Get<BallOrderSwitcher>()->SetDefaultOrder();
}

void Ball::PushTo(Vec2 target, float angle) {
  AudioController::PlaySound("SFX_ball_hit_5");
  _hitParticle->Play();
  // Clears what is left of the last flight, so the new arc depends on the target and angle alone.
  ClearVelocity();
  Rigidbody2DExtensions::JumpTo(Get<Body>(), target, angle);
  Get<BallView>()->PlayAnimation();
}

void Ball::OnCollisionEnter(const Contact& contact) {
  if (!contact.other->Get<Ground>()) return;
  AudioController::PlaySound("SFX_ball_landing_1");
  Get<BallView>()->DisableAnimations();
  Get<BallOrderSwitcher>()->SetInWaterOrder();
  OnGround(Get<BallScoredLogic>()->GetGoalCreatorEntity());
}

void BallInTriggerChecker::OnTriggerEnter(Ref<Collider> other) {
  if (!other->Get<Ball>()) return;
  _ball = other->Get<Ball>();
  // A ball still rising is left to OnFrame, which calls Tell without looking at its direction.
  if (!_checkWithNegativeVelocity || _ball->Velocity().y <= 0) Tell();
}

void BallInTriggerChecker::Tell() {
  // Tell runs every frame, but the flag lets Entered through once per stay. It is set only when a
  // ball is inside, so an empty zone does not use it up.
  if (_ball && !std::exchange(_isCalled, true)) Entered(glm::length(_ball->Velocity()));
}

void BallInTriggerChecker::OnTriggerExit(Ref<Collider> other) {
  if (other->Get<Ball>() != _ball) return;
  // Lets the same ball be reported again when it comes back.
  _isCalled = false;
  _ball = {};
}

void BallShadow::Initialize(Ref<Node> ball, float groundPositionY) {
  using namespace ::Game::Scripts::Common;
  Get<Shadow>()->Target = Get<ShadowMovable>()->Target = ball;
  Get<ShadowMovable>()->GroundPositionY = groundPositionY;
}

}  // namespace Game::WaterClub::Volleyball::Scripts
