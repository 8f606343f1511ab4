/*
 * Drives a footballer from her input sources. Each physics step sets her horizontal speed, turns
 * her and picks the run or idle animation, while jump and kick events start routines that wait out
 * a wind-up before they act. Kick zones remember what is in reach and are asked when the kick
 * falls due; the head zone strikes by itself while she is in the air.
 */
#include "minigames/sport/soccer/soccer_player.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

constexpr float _delayForKick = 0.3f;
constexpr float kJumpWindUp = 0.15f, kJumpWindow = 0.2f;
constexpr float kDeadZone = 0.05f;

}  // namespace

REGISTER(DirectionFlipper);
REGISTER(EntityChecker);
REGISTER(KickZone);
REGISTER(SoccerPlayer);
REGISTER(HeadKickZone);

void DirectionFlipper::SetDirection(Scripts::Direction direction) {
  if (direction != _direction) Flip();
}

void DirectionFlipper::Flip() {
  // Left is -1 and Right is 1, so negation switches sides. The mirrored scale must change together
  // with it, or the doll would face against her direction.
  _direction = Scripts::Direction(-int(_direction));
  GetNode()->SetLocalScale(GetNode()->LocalScale() * Vec3(-1, 1, 1));
  if (_direction == Scripts::Direction::Left) {
    _fliper->ResetFlip(_characterSkin);
  } else {
    _fliper->Flip(_characterSkin);
  }
}

void KickZone::OnTriggerEnter(Ref<Collider> other) {
  if (const auto kickable = other->Get<IKickable>()) _kickable = kickable;
}

void KickZone::OnTriggerExit(Ref<Collider> other) {
  // Clears the slot only for the object it holds: if a second kickable has come in since, the
  // first one's leaving changes nothing.
  if (other->Get<IKickable>() == _kickable) _kickable = nullptr;
}

void SoccerPlayer::Initialize(Ref<IInputSystem> inputSystem, Ref<Collider> ground, Direction direction) {
  AddInputSystem(inputSystem);
  inputSystem->OnJump.Add(this, &SoccerPlayer::Jump);
  inputSystem->OnForwardKick.Add(this, [this] { Kick<Animations::KickForwardInRun>(&KickZone::KickForward); });
  inputSystem->OnUpKick.Add(this, [this] { Kick<Animations::KickUpInRun>(&KickZone::KickUp); });
  _groundChecker->Initialize(ground);
  _directionFlipper->SetDirection(direction);
}

float SoccerPlayer::GetHorizontalInput() const {
  for (const Ref<IInputSystem>& source : _inputSystems) {
    const float input = source->HorizontalInput();
    // The first source with any input decides, even when the checker on that side blocks the way
    // and the result is 0; later sources are not asked.
    if (input != 0) return (input > 0 ? _rightChecker : _leftChecker)->IsEntitiesExist() ? 0 : input;
  }
  return 0;
}

bool SoccerPlayer::IsKicking() const {
  using namespace Animations;
  return _animationStateMachine->IsIn<KickIdle, KickUpInRun, KickForwardInRun>();
}

void SoccerPlayer::OnPhysicsStep() {
  const float input = GetHorizontalInput();
  const bool runs = std::abs(input) >= kDeadZone;
  _body->velocity.x = input * Clock::Delta() * _speed;
  if (runs) _directionFlipper->SetDirection(input > 0 ? Direction::Right : Direction::Left);

  // Steering and turning go on in the air and during a kick. Only run and idle wait, since
  // entering them would cut the jump or kick animation short.
  if (IsInJump() || IsKicking() || !_isCanTransitFromJump) return;
  if (runs && !_animationStateMachine->IsIn<Animations::Run>()) _animationStateMachine->Enter<Animations::Run>();
  if (!runs && !_animationStateMachine->IsIn<Animations::Idle>()) _animationStateMachine->Enter<Animations::Idle>();
}

void SoccerPlayer::Jump() {
  if (!IsInJump() && _isCanTransitFromJump) StartRoutine(Leap());
}

Routine SoccerPlayer::Leap() {
  _animationStateMachine->Enter<Animations::Jump>();
  // During the wind-up she still stands on the ground, so IsInJump cannot refuse a second jump;
  // this flag does. It stays down for 0.05 s after the leap, giving the ground checker time to see
  // her leave.
  _isCanTransitFromJump = false;
  co_await Seconds(kJumpWindUp);
  _body->velocity.y = _jumpForce;
  co_await Seconds(kJumpWindow - kJumpWindUp);
  _isCanTransitFromJump = true;
}

template <class RunningKick>
void SoccerPlayer::Kick(Strike strike) {
  if (IsKicking()) return;
  StartRoutine(Swing(strike));
  if (std::abs(GetHorizontalInput()) < kDeadZone) {
    _animationStateMachine->Enter<Animations::KickIdle>();
  } else {
    _animationStateMachine->Enter<RunningKick>();
  }
}

Routine SoccerPlayer::Swing(Strike strike) {
  co_await Seconds(_delayForKick);
  // The zone is chosen after the delay, by the direction she faces then, so turning during the
  // wind-up moves the kick to the other side. With nothing in reach the swing does nothing.
  const auto zone = std::ranges::find_if(_kickZones, [this](const Ref<KickZone>& each) {
    return each->Direction == _directionFlipper->Direction() && each->IsCanKick();
  });
  if (zone != _kickZones.end()) std::invoke(strike, **zone);
}

void HeadKickZone::OnTriggerEnter(Ref<Collider> other) {
  if (const auto ball = other->Get<Ball>()) _ball = ball;
}

void HeadKickZone::OnTriggerExit(Ref<Collider> other) {
  if (other->Get<Ball>() == _ball) _ball = nullptr;
}

void HeadKickZone::OnPhysicsStep() {
  // A ball that came in while she stood is still remembered, so jumping beneath it heads it.
  if (!_ball || !_soccerPlayer->IsInJump()) return;
  const float width = _collider->Size().x;
  const float left = GetNode()->Position().x + _collider->Offset().x - width / 2;
  // Runs from 0 at the left edge to 1 at the right: with the edge at 2 and a width of 1, a ball at
  // 2.25 gives 0.25, a quarter of the way from the left force to the right one.
  const float across = width > 0 ? Saturate((_ball->Position().x - left) / width) : 0;
  std::exchange(_ball, nullptr)->Kick(glm::mix(_kickForceLeft, _kickForceRight, across));
}

}  // namespace Game::SportClub::Soccer::Scripts
