/*
 * Places the ball for a serve and switches it between hanging and flying. The spawner parks it
 * first, moves it to the server's side after a delay, and only then announces that it is in
 * position.
 */
#include "minigames/sport/tabletennis/tennis_ball.h"

#include "framework/agents/delayed_call_handler.h"
#include "media/audio/audio_controller.h"

namespace Tennis {

REGISTER(TennisBall);
REGISTER(BallShadow);
REGISTER(TennisBallSpawner);

void TennisBall::SetPosition(Vec3 point) {
  const Ref<SolidBody> body = Get<SolidBody>();
  body->Halt();
  // Without gravity the halted ball stays where it is put.
  body->gravity_scale = 0;
  GetNode()->SetPosition(point);
}

void TennisBall::SetVelocity(Vec3 velocity) {
  const Ref<SolidBody> body = Get<SolidBody>();
  body->Halt();
  body->gravity_scale = 1;
  body->velocity = velocity;
}

void BallShadow::OnLateFrame() {
  const Vec3 ball = _ball->Position();
  const float top = GetNode()->Position().y;
  GetNode()->SetPosition(Vec3(ball.x, top, ball.z));
  // Hidden when the ball is beside the table or has dropped below its surface.
  Get<Drawable>()->SetEnabled(ball.y > top && _table.Contains({ball.x, ball.z}));
}

void TennisBallSpawner::SetBallOnStartPosition(bool isPlayer, float time) {
  SetBallOnWaitPosition();
  DelayedCallHandler::DelayedCall({this, [this, isPlayer] { SetBallOnPosition(isPlayer); }}, time);
}

void TennisBallSpawner::SetBallOnPosition(bool isPlayer) {
  _ball->SetPosition((isPlayer ? _playerSide : _botSide)->Position());
  // Comes after the ball is placed, since the bot's serve reads its position.
  if (!isPlayer) _botMoving->FirstHit();
  PlaySpawnSound();
  OnBallParticle();
  BallInPosition();
}

void TennisBallSpawner::PlaySpawnSound() { AudioController::PlaySound(_resetBallSound); }

}  // namespace Tennis
