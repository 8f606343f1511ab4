// What a footballer is seen to do. The states that play once go back to Idle by themselves.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "media/audio/playing_sound.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::SportClub::Soccer::Scripts::Animations {

using namespace Game::Scripts::StateMachineModule;

// Shared base that ties a clip to the return to Idle. A derived state supplies Enter; one that
// overrides Exit has to call this Exit too, as Run does, or its track is not faded out.
class AnimationState : public Object, public IState {
 public:
  AnimationState(Ref<Skeleton> skeleton, Ref<IStateMachineHandler> handler)
      : _skeletonAnimation(skeleton), _stateMachineHandler(handler) {}

  void Exit() override;

 protected:
  void PlayThenIdle(std::string_view animation, bool loop = false);

  Ref<Skeleton> _skeletonAnimation;
  // Filled by PlayThenIdle and emptied by Exit. A state that starts its clip directly leaves it
  // empty.
  TrackHandle _entry;

 private:
  void BecomeIdle();

  Ref<IStateMachineHandler> _stateMachineHandler;
};

struct Idle : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override;
};

struct Run : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override;
  void Exit() override;

 private:
  // Kept from Enter to Exit, because the running sound loops and has to be stopped by hand.
  PlayingSound _playingSound;
};

struct KickUpInRun : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override { PlayThenIdle("soccer_hit_ball_run_up"); }
};

struct KickForwardInRun : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override { PlayThenIdle("soccer_hit_ball_run_forward"); }
};

struct KickIdle : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override;
};

struct Jump : AnimationState {
  using AnimationState::AnimationState;
  void Enter() override;
};

class AnimationStateMachine : public Component {
 public:
  AUTHORED(AnimationStateMachine, Component, _skeletonAnimation);

  template <class State>
  void Enter() {
    _stateMachine->Enter<State>();
  }
  template <class... States>
  bool IsIn() const {
    // Compares exact types, so IsIn<Idle, Run>() is true in either state and a base class matches
    // nothing. With no types given the fold yields false.
    return ((CurrentState() == TypeOf<States>()) || ...);
  }
  StateType CurrentState() const { return _stateMachine->CurrentState(); }

 private:
  // The states are built at creation, so they are registered before the first frame enters Idle.
  void OnCreated() override { MakeStates<Idle, Run, KickUpInRun, KickForwardInRun, KickIdle, Jump>(); }
  void OnFirstFrame() override { Enter<Idle>(); }

  template <class... States>
  void MakeStates() {
    (_states.push_back(MakeOwned<States>(_skeletonAnimation, _stateMachine.get())), ...);
    // The machine is given plain references, while _states keeps the ownership.
    std::vector<Ref<IState>> states;
    for (const Owned<AnimationState>& state : _states) states.emplace_back(state.get());
    _stateMachine->SetStates(states);
  }

  Ref<Skeleton> _skeletonAnimation;
  Owned<StateMachine> _stateMachine = MakeOwned<StateMachine>();
  // Declared after _stateMachine and so destroyed before it: the handler that the states refer to
  // outlives them.
  std::vector<Owned<AnimationState>> _states;
};

}  // namespace Game::SportClub::Soccer::Scripts::Animations
