/*
 * Takes the doll from a jump through a landing animation back to idle. A jump ends on a tile or
 * when the jump itself completes; both ways lead to CompleteJump and on to
 * AnimatedTransitionToIdle, which plays the first animation name proposed to it since it was last
 * left. That lets a pick-up or a loss of balance, proposed earlier, take precedence over the plain
 * landing.
 */
#include "minigames/sport/stack_jump/character.h"

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "framework/scenes/character_transfer_info.h"
#include "minigames/sport/stack_jump/audio_materials.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(DollState);
REGISTER(IdleState);
REGISTER(AnimatedTransitionToIdle);
REGISTER(JumpState);
REGISTER(MegaJumpState);
REGISTER(JumpExclamation);
REGISTER(DefaultJumpState);
REGISTER(Sight);
REGISTER(PlaySadAnimationOnHit);
REGISTER(Character);

constexpr float kOffBalance = 0.3f;  // of the pillow's middle to her right
constexpr int kMouthTrack = 2;
constexpr float kMouthSpeed = 0.5f;

void AnimatedTransitionToIdle::Enter() {
  _trackEntry = _skeletonAnimation->Play(_nextAnimationName);
  _trackEntry->completed.Add(this, [this] { Machine()->Enter<IdleState>(); });
}

void AnimatedTransitionToIdle::Exit() {
  // Without this the first name would stay for good, since a new one is accepted only when the
  // slot is empty.
  _nextAnimationName.clear();
  // A landing cut short must not send her to idle later, in the middle of another state.
  _trackEntry->completed.Remove(this);
}

void AnimatedTransitionToIdle::TryToSetNextTransition(std::string_view name) {
  if (_nextAnimationName.empty()) _nextAnimationName = name;
}

void JumpState::Enter() {
  _isActiveState = true;
  _jump->OnComplete.Add(this, &JumpState::CompleteJump);
  _collisionChecker->OnLanded.Add(this, &JumpState::Land);
  RestartRoutine(_takingOff, TakeOff());
}

// Undoes what Enter set up. Stopping the routine matters when she leaves during the start
// animation, as it would otherwise go on to launch a jump from another state.
void JumpState::Exit() {
  _isActiveState = false;
  _jump->OnComplete.Remove(this);
  _collisionChecker->OnLanded.Remove(this);
  _jump->StopJumping(true);
  _takingOff.Stop();
}

Routine JumpState::TakeOff() {
  co_await _skeletonAnimation->Play(_jumpStartAnimationName);
  _jump->ActivateJump();
  const TrackHandle flight = _skeletonAnimation->Play(_jumpFlyAnimationName);
  // Fits the flight animation to the jump: a clip of 1.2 s over a jump of 0.8 s plays at speed
  // 1.5.
  flight->speed = flight->Duration() / _jump->Seconds();
}

void JumpState::Land(Ref<Tile> tile) {
  // Settling on the pillow before she has left it is no landing.
  if (!_isActiveState || !_jump->IsJumping) return;
  // With the pillow at 1.0 and the doll at 0.6 the gap is 0.4, above 0.3, and she loses her
  // balance. A pillow off to her left gives a negative gap and never does this.
  if (tile->GetNode()->Position().x - GetNode()->Position().x > kOffBalance)
    _animatedTransitionToIdle->TryToSetNextTransition(_lossBalanceAnimationName);
  CompleteJump();
}

void JumpState::CompleteJump() {
  _animatedTransitionToIdle->TryToSetNextTransition(_jumpCompleteAnimationName);
  Machine()->Enter<AnimatedTransitionToIdle>();
}

void JumpExclamation::Play() {
  if (Clock::Now() < _quietUntil) return;
  // Only a shout that plays starts the quiet time; a refused one does not prolong it. With a
  // cooldown of 3 s, calls at 0, 2 and 3.5 s play the first and the last.
  _quietUntil = Clock::Now() + _jumpExclamationCooldown;
  AudioMaterials::PlayOneOf(_jumpExclamations);
}

void DefaultJumpState::Enter() {
  _current = Random::Pick(_jumpStates);
  // The picked state is not among those that Character::OnCreated gives to the machine, so it is
  // entered by hand.
  _current->Enter();
  _jumpExclamation->Play();
  AudioMaterials::PlayOneOf(AudioMaterials::Jumps);
  _skeletonAnimation->Play("mouth_emotion_1", false, kMouthTrack)->speed = kMouthSpeed;
}

void PlaySadAnimationOnHit::PlayAnimations() {
  // The jump's mouth animation runs on a track of its own, and would otherwise stay over the sad
  // face.
  _skeletonAnimation->ClearTrack(kMouthTrack);
  _skeletonAnimation->Play("sad");
  _skeletonAnimation->Queue("idle_1", true);
}

void Character::OnCreated() {
  _stateMachine.SetStates({_defaultJumpState, _idleState, _megaJumpState, _animatedTransitionToIdle});
}

void Character::InitializeSkin() {
  CharacterSkin outfit = *CharacterTransferInfo::SkinVariant;
  CharacterSkinExtensions::ChangeStandingTo(outfit, StandingPose::Front);
  Get<SkeletonAnimationInitializer>()->Initialize(CharacterTransferInfo::Character);
  Get<SkinVariantSetter>()->SetSkinVariant(CharacterTransferInfo::Character, outfit);
  Get<Skeleton>()->SetSlotColor("shadow", {1, 1, 1, 0});  // hers stays behind on the stack
  Enter<IdleState>();
}

}  // namespace Game::SportClub::StackJump::Scripts
