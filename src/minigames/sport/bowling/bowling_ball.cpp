/*
 * A throw is asked for by SetForce or Push, which only set _pushed, and the next frame applies it
 * to the body. From then on the ball twists each frame until it has spent _timeToResetBall below
 * _minimalY, when Return puts it back and raises InHole.
 */
#include "minigames/sport/bowling/bowling_ball.h"

namespace Bowling {
namespace {

constexpr float kTwistPerForce = 2;  // degrees a second

}  // namespace

REGISTER(BowlingBall);

void BowlingBall::OnCreated() {
  rb = Get<SolidBody>();
  _MeshRenderer = Get<Model>();
  _sphereDiameter = Get<SolidSphere>()->radius * 2 * kPi;
  _currentTime = _timeToResetBall;
  GetNode()->SetPosition(_defaultPosition);
}

void BowlingBall::SetPosition(float x) {
  GetNode()->SetPosition(Vec2(x, GetNode()->Position().y));
  // Armed once for each placing, so of all the collisions of a throw only the first raises
  // FirstContact.
  _firstContact = true;
}

void BowlingBall::Show(bool isPlayer) {
  _MeshRenderer->material.picture = isPlayer ? _player : _opponent;
  _MeshRenderer->SetEnabled(true);
}

void BowlingBall::SetForce(float force) {
  _throwForce = force;
  Push();
}

void BowlingBall::Push() {
  _pushed = true;
  ThrowBall();
}

void BowlingBall::OnFrame() {
  if (std::exchange(_pushed, false)) {
    rb->AddForce(Vec3(Random::Float(-_deviation, _deviation), 0, 1) * _throwForce * rb->mass);
    rb->AddSpinImpulse({glm::length(rb->velocity) / _sphereDiameter * kPhysicsStep, 0, 0});
    _rotate = true;
  }
  // A force of 50 turns it by 100 degrees a second; the frame time keeps that rate the same at any
  // frame rate.
  if (_rotate) GetNode()->TurnBy({0, 0, _throwForce * kTwistPerForce * Clock::Delta()});
}

void BowlingBall::OnPhysicsStep() {
  if (GetNode()->Position().y >= _minimalY) return;
  _currentTime -= kPhysicsStep;
  if (_currentTime <= 0) Return();
}

void BowlingBall::Return() {
  rb->Halt();
  GetNode()->SetPosition(_defaultPosition);
  GetNode()->SetAngles({});
  _currentTime = _timeToResetBall;
  _rotate = false;
  Hide();
  // Raised last, so that listeners find the ball halted, hidden, back in place and with its
  // countdown full again.
  InHole();
}

void BowlingBall::OnSolidCollision(const SolidContact&) {
  if (std::exchange(_firstContact, false)) FirstContact();
}

}  // namespace Bowling
