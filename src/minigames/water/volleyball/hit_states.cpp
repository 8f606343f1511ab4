/*
 * Runs the doll's hits on a machine of their own, beside the one for her body. A ball that comes
 * into reach, or is still there when she is free, starts a ground or a jump hit. The animation's
 * event pushes the ball, and the animation's end frees her. The ball's speed passes from machine
 * to state through BallVelocityMagnitude.
 */
#include "minigames/water/volleyball/hit_states.h"

#include "engine/animation/skeleton/root_motion.h"
#include "media/audio/audio_controller.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr int kHitTrack = 1;
constexpr std::array _hitBallSounds{"SFX_volleyball_bal_hit_1", "SFX_volleyball_bal_hit_2"};

}  // namespace

REGISTER(CharacterHitBallStateMachine);
REGISTER(HitBallState);
REGISTER(GroundHitBallState);
REGISTER(JumpHitBallState);

void CharacterHitBallStateMachine::OnCreated() {
  _ballInTriggerChecker->Entered.Add(this, &CharacterHitBallStateMachine::BallInTriggerChecker_OnTriggerEnter);
  // The machine gets the address of a member here. It is declared before _stateMachine, so it is
  // destroyed after it.
  _stateMachine.SetStates({Get<GroundHitBallState>(), Get<JumpHitBallState>(), &_noHit});
  Enter<NoHitBallState>();
}

void CharacterHitBallStateMachine::BallInTriggerChecker_OnTriggerEnter(float velocityMagnitude) {
  // Set before entering a state, whose Enter reads it. During a hit it is still stored, but the
  // running animation keeps its speed.
  BallVelocityMagnitude = velocityMagnitude;
  if (IsFree()) Random::Float() < 0.5f ? Enter<GroundHitBallState>() : Enter<JumpHitBallState>();
}

void CharacterHitBallStateMachine::OnFrame() {
  const Ref<Ball> ball = _ballInTriggerChecker->GetBall();
  // Catches a ball that came in while she was busy. The sign keeps her from swinging at one she
  // has just sent away: with a condition of 1, an x velocity of 2 is tried and -2 is left alone.
  if (IsFree() && ball && SignOf(ball->Velocity().x) == _velocitySignCondition)
    BallInTriggerChecker_OnTriggerEnter(glm::length(ball->Velocity()));
}

void HitBallState::Enter() {
  const Ref<Puppet> doll = FindBelow<Puppet>();
  doll->signalled.Add(this, &HitBallState::AnimationState_OnEvent);
  // With ball limits of 4 and 12, a speed of 8 gives 0.5; time scales of 1 and 2 then give a hit
  // at 1.5.
  const float haste = Unlerp(_minBallVelocityMagnitude, _maxBallVelocityMagnitude,
                             Get<CharacterHitBallStateMachine>()->BallVelocityMagnitude);
  const TrackHandle hit = doll->Play(Random::Pick(_animationNames), false, kHitTrack);
  hit->speed = Lerp(_minAnimationTimeScale, _maxAnimationTimeScale, haste);
  hit->completed.Add(this, &HitBallState::OnAnimationCompleted);
}

void HitBallState::AnimationState_OnEvent(const std::string& name) {
  // The puppet signals other events too, such as the jump's. The ball may also have left since the
  // swing began, and then the hit misses.
  if (name != _hitBallEventName || !_ballInTriggerCheckerForHit->BallInTrigger()) return;
  AudioController::PlaySound(Random::Pick(_hitBallSounds));
  _ballInTriggerCheckerForHit->GetBall()->Push(_stateOwner);
}

void HitBallState::OnAnimationCompleted() {
  FindBelow<Puppet>()->FadeOut(kHitTrack, _mixDuration);
  Get<CharacterHitBallStateMachine>()->Enter<NoHitBallState>();
}

void JumpHitBallState::Enter() {
  HitBallState::Enter();
  SetPace(0);
}

void JumpHitBallState::Exit() {
  HitBallState::Exit();
  // Gives the runs their full motion back, since a landing leaves the pace at 0.
  SetPace(1);
}

void JumpHitBallState::AnimationState_OnEvent(const std::string& name) {
  // Enter subscribes the base method, but it is virtual, so a jump's events arrive here and must
  // be passed on for the ball to be hit.
  HitBallState::AnimationState_OnEvent(name);
  if (name == "take_off") SetPace(0.5f);
  if (name == "landing") SetPace(0);
}

void JumpHitBallState::SetPace(float share) { FindBelow<RootMotion>()->scale.x = share; }

}  // namespace Game::WaterClub::Volleyball::Scripts
