// The doll on the stack: idle, in a jump, in a mega jump, or landing.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "media/audio/sound_name.h"
#include "minigames/sport/stack_jump/jump.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::SportClub::StackJump::Scripts {

using namespace Game::Scripts::StateMachineModule;

// Moves the doll between idling, jumping and landing by way of a state machine that Character
// owns. The states are components that look upwards through the nodes for their machine, and play
// their clips on the skeleton they refer to. The default jump is a wrapper around several jump
// styles and passes its Exit on to the one in use. Glances run on a skeleton track of their own,
// beside whatever state the doll is in. The game logic enters states through Character and reads
// IsJumping before it accepts a tap.
inline namespace CharacterModule {

// A state stands on the doll's node or below it.
class DollState : public Component, public IState {
 public:
  AUTHORED(DollState, Component, _skeletonAnimation);

  void Exit() override {}

 protected:
  // Found by searching upwards at each call, so a state has to stay on or below the node that
  // holds the handler.
  Ref<IStateMachineHandler> Machine() const { return FindAbove<IStateMachineHandler>(); }

  Ref<Skeleton> _skeletonAnimation;
};

class IdleState : public DollState {
 public:
  AUTHORED(IdleState, DollState, _idleAnimationNames);

  // The pick is made once per entry, so the doll keeps that clip until the state is entered again.
  void Enter() override { _skeletonAnimation->Play(Random::Pick(_idleAnimationNames), true); }
  // Doesn't touch the clip that is playing: new names count from the next Enter, which needs at
  // least one to pick from.
  void ReplaceIdleAnimations(std::vector<std::string> names) { _idleAnimationNames = std::move(names); }

 private:
  std::vector<std::string> _idleAnimationNames;
};

class AnimatedTransitionToIdle : public DollState {
 public:
  AUTHORED(AnimatedTransitionToIdle, DollState);

  void Enter() override;
  void Exit() override;
  // The first to ask wins.
  void TryToSetNextTransition(std::string_view name);

 private:
  std::string _nextAnimationName;
  TrackHandle _trackEntry;
};

// One style of jumping.
class JumpState : public DollState {
 public:
  AUTHORED(JumpState, DollState, _animatedTransitionToIdle, _jumpStartAnimationName, _jumpFlyAnimationName,
           _jumpCompleteAnimationName, _jump, _collisionChecker);

  void Enter() override;
  void Exit() override;

 private:
  static constexpr std::string_view _lossBalanceAnimationName = "stack_jump_end_balance";

  Routine TakeOff();
  void Land(Ref<Tile> tile);
  void CompleteJump();

  Ref<AnimatedTransitionToIdle> _animatedTransitionToIdle;
  std::string _jumpStartAnimationName, _jumpFlyAnimationName, _jumpCompleteAnimationName;
  Ref<Jump> _jump;
  Ref<CollisionChecker> _collisionChecker;
  RoutineHandle _takingOff;
  bool _isActiveState = false;
};

// Adds nothing to JumpState but a type of its own, by which the machine and IsJumping tell a mega
// jump from the others.
class MegaJumpState : public JumpState {
 public:
  AUTHORED(MegaJumpState, JumpState);
};

class JumpExclamation : public Component {
 public:
  AUTHORED(JumpExclamation, Component, _jumpExclamations, _jumpExclamationCooldown);

  void Play();

 private:
  std::vector<SoundName> _jumpExclamations;
  float _jumpExclamationCooldown = 5;
  double _quietUntil = 0;
};

// Any one of the styles.
class DefaultJumpState : public DollState {
 public:
  AUTHORED(DefaultJumpState, DollState, _jumpStates, _jumpExclamation);

  void Enter() override;
  // Relies on Enter having set _current, since the exit goes straight to that style.
  void Exit() override { _current->Exit(); }

 private:
  std::vector<Ref<JumpState>> _jumpStates;
  Ref<JumpExclamation> _jumpExclamation;
  Ref<JumpState> _current;
};

class Sight : public Component {
 public:
  AUTHORED(Sight, Component, _skeletonAnimation, _leftAnimation, _rightAnimation, _timeScale);

  // The speed belongs to the track entry that Play returns, so it has to be set again for each
  // glance.
  void Left() { _skeletonAnimation->Play(_leftAnimation, false, kEyesTrack)->speed = _timeScale; }
  void Right() { _skeletonAnimation->Play(_rightAnimation, false, kEyesTrack)->speed = _timeScale; }
  // Clears the eyes alone; clips on other tracks play on.
  void Release() { _skeletonAnimation->ClearTrack(kEyesTrack); }

 private:
  static constexpr int kEyesTrack = 1;

  Ref<Skeleton> _skeletonAnimation;
  std::string _leftAnimation, _rightAnimation;
  float _timeScale = 2;
};

class PlaySadAnimationOnHit : public Component {
 public:
  AUTHORED(PlaySadAnimationOnHit, Component, _skeletonAnimation);

  void PlayAnimations();

 private:
  Ref<Skeleton> _skeletonAnimation;
};

class Character : public Component, public IStateMachineHandler {
 public:
  AUTHORED(Character, Component, CollisionChecker, Sight, DefaultJump, PlaySadAnimationOnHit, _defaultJumpState,
           _megaJumpState, _idleState, _animatedTransitionToIdle);

  void InitializeSkin();
  // With one name in the list, each later pick is the sad one. The change shows only once
  // IdleState is entered again.
  void SetSadIdleAnimations() { _idleState->ReplaceIdleAnimations({"sad"}); }
  void EnterState(StateType state) override { _stateMachine.EnterState(state); }
  StateType CurrentState() const { return _stateMachine.CurrentState(); }
  // JumpState itself isn't tested, because the ordinary styles run inside DefaultJumpState. A new
  // state that counts as jumping must be added here, or taps would be taken in mid-air.
  bool IsJumping() const {
    return CurrentState() == TypeOf<DefaultJumpState>() || CurrentState() == TypeOf<MegaJumpState>();
  }

  // The members share their names with their types, so the types are written with the namespace in
  // front.
  Ref<CharacterModule::CollisionChecker> CollisionChecker;
  Ref<CharacterModule::Sight> Sight;
  // The game logic raises TimeScale on this one as the pillows get faster.
  Ref<Jump> DefaultJump;
  Ref<CharacterModule::PlaySadAnimationOnHit> PlaySadAnimationOnHit;

 private:
  void OnCreated() override;

  Ref<DefaultJumpState> _defaultJumpState;
  Ref<MegaJumpState> _megaJumpState;
  Ref<IdleState> _idleState;
  Ref<AnimatedTransitionToIdle> _animatedTransitionToIdle;
  StateMachine _stateMachine;
};

}  // namespace CharacterModule
}  // namespace Game::SportClub::StackJump::Scripts
