/*
 * Moves the two rackets in different ways. The player's is a physics body steered by velocity
 * towards a point under the finger, while the bot's node is placed directly, frame by frame,
 * beside the ball. A serve or a return to the middle suspends the bot's following until it ends.
 */
#include "minigames/sport/tabletennis/moving.h"

#include "engine/animation/tween/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Tennis {
namespace {

constexpr float kRacketHeight = 5;
constexpr float kYawAtEdge = 23, kTiltPerStep = 0.1f;

constexpr int kSlowestBot = 5, kFastestBot = 17;
constexpr float kBotRollPerUnit = -4;
constexpr float kBackswing = 3.5f, kBackswingSeconds = 0.2f, kSwingSeconds = 0.1f, kHomingSeconds = 0.2f;

}  // namespace

REGISTER(Moving);
REGISTER(BotMoving);

void Moving::OnPhysicsStep() {
  if (!_canMove || !Input::PointerHeld()) return _rb->Halt();
  const Vec3 nextPosition = GetNode()->Position() + _rb->velocity * kPhysicsStep;
  // Aims from where the body will be after this step, so the speed shrinks as the gap closes: at
  // speed factor 20, a gap of half a unit gives 10.
  _rb->velocity = (Goal() - nextPosition) * _moveSpeed;
  Tilt();
}

Vec3 Moving::Goal() const {
  const Ref<Camera> camera = Camera::Main();
  const float distance = GetNode()->Position().z - camera->GetNode()->Position().z;
  const Vec3 finger = camera->ScreenToWorld(WithZ(Input::Pointer(), distance));
  // Height on the screen becomes depth on the table. With z 10, y 11 and offset 3 the goal is 18,
  // cut to 17.1 before the first hit by the default limits.
  const float z = finger.z + finger.y - _offsetByZ;
  return {Clamp(finger.x, -maxX, maxX), kRacketHeight,
          _firstHit ? Clamp(z, _minZForFirstHit, _maxZForFirstHit) : Clamp(z, _minZ, _maxZ)};
}

// At either side it faces the middle of the table.
void Moving::Tilt() {
  const float leftness = 1 - 2 * Unlerp(-maxX, maxX, GetNode()->Position().x);
  Quat target = RotationFromAngles(Vec3(0, kYawAtEdge, _maxRotationAngle) * leftness);
  // Drops the part about x that mixing yaw and roll brings in; normalizing below restores unit
  // length.
  target.x = 0;
  GetNode()->SetRotation(glm::normalize(glm::lerp(GetNode()->Rotation(), target, kTiltPerStep)));
}

void BotMoving::OnLateFrame() {
  // Otherwise following and a tween would both set the position.
  if (!_motion) MoveToHit();
}

void BotMoving::MoveToHit() {
  targetPosition.x = Clamp(_ball->Position().x, _minX, _maxX);
  const float speed = Random::Int(kSlowestBot, kFastestBot + 1);
  // Only x of the target changes, so this also brings the racket back to its starting height and
  // depth after a serve.
  GetNode()->SetPosition(Approach(GetNode()->Position(), targetPosition, speed * Clock::Delta()));
  GetNode()->SetAngle(kBotRollPerUnit * targetPosition.x);
}

Routine BotMoving::Serve() {
  const Vec3 ball = _ball->Position();
  co_await Tween::Move(GetNode(), Vec3(ball.x, targetPosition.y, ball.z + kBackswing), kBackswingSeconds);
  // Ends at the ball's own position, so the swing runs into it.
  co_await Tween::Move(GetNode(), ball, kSwingSeconds);
}

Routine BotMoving::GoToMiddle() { co_await Tween::MoveX(GetNode(), 0, kHomingSeconds).Ease(Ease::Linear); }

}  // namespace Tennis
