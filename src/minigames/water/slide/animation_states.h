// What a racer is seen to do. A state gives way only to one of higher priority, and goes back to idling by itself when
// its animation ends.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "toolkit/components/relays.h"
#include "toolkit/state_machine/transitions.h"

namespace engine {
class Particles;
}

namespace Game::WaterClub::WaterSlide::Scripts::inline CharacterAnimationsModule {

using namespace ::Game::Scripts::StateMachineModule;

// Base of all the states. A derived Enter calls Play, and the end of the animation comes back
// through OnAnimationCompleted, where the derived class says what follows.
class AnimationState : public Component, public IState {
 public:
  AUTHORED(AnimationState, Component, _skeletonAnimation);

  void Exit() override;

 protected:
  void Play(std::string_view animation);
  virtual void OnAnimationCompleted() = 0;

  // Set by Play and cleared by Exit, so null means that the state is not being shown.
  TrackHandle _entry;

 private:
  Ref<Skeleton> _skeletonAnimation;
};

// One choice for idling and its share of the draws.
struct AnimationProbability {
  RECORD(Name, Probability);

  std::string Name;
  // The shares should add up to 1. If they reach only 0.8, a draw of 0.9 falls back to the first
  // entry, which then comes up more often than its share says.
  float Probability = 0;
};

// Keeps itself going: at the end of each animation it enters itself again with a new draw, so the
// same one may play twice running.
class IdleState : public AnimationState {
 public:
  AUTHORED(IdleState, AnimationState, _animationProbabilities);

  void Enter() override { Play(GetRandomAnimation()); }
  const std::string& GetRandomAnimation() const;

 private:
  void OnAnimationCompleted() override { Enter(); }

  std::vector<AnimationProbability> _animationProbabilities{
      {"water_slide_sit_idle", 0.5f}, {"water_slide_sit_idle2", 0.25f}, {"water_slide_sit_idle3", 0.25f}};
};

// Plays one animation through and then asks the handler for idling. Initialize must have supplied
// the handler before the animation ends.
class AnimationStateToIdleTransition : public AnimationState {
 public:
  AUTHORED(AnimationStateToIdleTransition, AnimationState, _animationName);

  void Initialize(Ref<IStateMachineHandler> stateMachineHandler) { _stateMachineHandler = stateMachineHandler; }
  void Enter() override { Play(_animationName); }

 private:
  void OnAnimationCompleted() override { _stateMachineHandler->Enter<IdleState>(); }

  std::string _animationName;
  Ref<IStateMachineHandler> _stateMachineHandler;
};

// This and the plain structs after it add no behaviour. They exist for their types, which serve as
// keys in Priorities() and in Enter<T>(), while the animation name is authored for each.
struct BonusTakeState : AnimationStateToIdleTransition {
  AUTHORED(BonusTakeState, AnimationStateToIdleTransition);
};
struct FountainState : AnimationStateToIdleTransition {
  AUTHORED(FountainState, AnimationStateToIdleTransition);
};
struct HitState : AnimationStateToIdleTransition {
  AUTHORED(HitState, AnimationStateToIdleTransition);
};
struct LoseState : AnimationStateToIdleTransition {
  AUTHORED(LoseState, AnimationStateToIdleTransition);
};
struct SpeedDownState : AnimationStateToIdleTransition {
  AUTHORED(SpeedDownState, AnimationStateToIdleTransition);
};
struct SpeedUpState : AnimationStateToIdleTransition {
  AUTHORED(SpeedUpState, AnimationStateToIdleTransition);
};
struct WinState : AnimationStateToIdleTransition {
  AUTHORED(WinState, AnimationStateToIdleTransition);
};

// Lets others follow the jump while it lasts and learn when it is over.
class JumpState : public AnimationStateToIdleTransition {
 public:
  AUTHORED(JumpState, AnimationStateToIdleTransition);

  void Exit() override;
  bool IsPlaying() const { return _entry != nullptr; }
  // Runs from 0 to 1 over the animation: 0.3 s into one of 1.2 s gives 0.25. Gives 0 when no jump
  // is playing.
  float Progress() const { return _entry ? Unlerp(0, _entry->Duration(), _entry->time) : 0; }

  // Fires on every exit, whether the jump played to its end or another state cut in.
  Event<> OnExit;
};

class WhirlpoolState : public AnimationStateToIdleTransition {
 public:
  AUTHORED(WhirlpoolState, AnimationStateToIdleTransition, _particleSystem);

  void Enter() override;

 private:
  Ref<Particles> _particleSystem;
};

// The gate in front of the bare StateMachine. Game code should ask here, since a request made
// straight to the inner machine skips the rules.
class AnimationStateMachine : public Component, public IStateMachineHandler {
 public:
  AUTHORED(AnimationStateMachine, Component, _idleState, _stateToIdleTransitions, _collisionEnterRelay);

  // Does nothing when the rules refuse it.
  void EnterState(StateType state) override;

 private:
  void OnCreated() override;

  Ref<IdleState> _idleState;
  // A state that is missing from this list is neither handed to the machine nor given its way back
  // to idling.
  std::vector<Ref<AnimationStateToIdleTransition>> _stateToIdleTransitions;
  // Reports the racer's collisions, of which those with a PhysicsObstacle ask for HitState.
  Ref<::Game::Scripts::Common::CollisionEnterRelay> _collisionEnterRelay;
  Owned<StateMachine> _stateMachine = MakeOwned<StateMachine>();
  TransitionsHandler _transitionsHandler{true};
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline CharacterAnimationsModule
