/*
 * Plays a racer's animations as states and decides which state may replace which. Requests to
 * AnimationStateMachine are checked against the transition rules and then passed to the inner
 * StateMachine. Each state starts its animation through AnimationState::Play and hears of its end
 * through the track's completed event, on which idling draws another animation and the other
 * states ask for idling.
 */
#include "minigames/water/slide/animation_states.h"

#include "engine/render/particles/particles.h"
#include "minigames/water/slide/obstacles.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline CharacterAnimationsModule {
namespace {

constexpr float kMixOutSeconds = 0.2f;

// A larger number wins: a jump (6) cuts short a hit (1), but a hit does not cut short a jump. A
// new state type needs an entry here as well as its registration.
std::map<StateType, int> Priorities() {
  return {{TypeOf<IdleState>(), 0},      {TypeOf<HitState>(), 1},     {TypeOf<BonusTakeState>(), 2},
          {TypeOf<SpeedDownState>(), 3}, {TypeOf<SpeedUpState>(), 3}, {TypeOf<FountainState>(), 5},
          {TypeOf<WhirlpoolState>(), 5}, {TypeOf<JumpState>(), 6},    {TypeOf<WinState>(), 10},
          {TypeOf<LoseState>(), 10}};
}

}  // namespace

REGISTER(AnimationState);
REGISTER(AnimationStateToIdleTransition);
REGISTER(IdleState);
REGISTER(BonusTakeState);
REGISTER(FountainState);
REGISTER(HitState);
REGISTER(LoseState);
REGISTER(SpeedDownState);
REGISTER(SpeedUpState);
REGISTER(WinState);
REGISTER(JumpState);
REGISTER(WhirlpoolState);
REGISTER(AnimationStateMachine);

void AnimationState::Play(std::string_view animation) {
  _entry = _skeletonAnimation->Play(animation, false);
  _entry->completed.Add(this, &AnimationState::OnAnimationCompleted);
}

void AnimationState::Exit() {
  // Without this, an animation that was cut short could still report its end and send the racer to
  // idling in the middle of the next state.
  if (_entry) _entry->completed.Remove(this, &AnimationState::OnAnimationCompleted);
  _entry = {};
  _skeletonAnimation->FadeOut(0, kMixOutSeconds);
}

// A weighted draw by running sum. With weights 0.5, 0.25 and 0.25, a draw of 0.6 passes the first
// sum, 0.5, and stops at the second, 0.75. If the weights add up to less than the draw, the first
// entry is taken; the list must not be empty, as at(0) would throw.
const std::string& IdleState::GetRandomAnimation() const {
  const float drawn = Random::Float();
  float sum = 0;
  for (const AnimationProbability& animation : _animationProbabilities) {
    sum += animation.Probability;
    if (sum >= drawn) return animation.Name;
  }
  return _animationProbabilities.at(0).Name;
}

void JumpState::Exit() {
  // The base goes first, so that listeners to OnExit already find IsPlaying() false.
  AnimationStateToIdleTransition::Exit();
  OnExit();
}

void WhirlpoolState::Enter() {
  AnimationStateToIdleTransition::Enter();
  _particleSystem->Play();
}

void AnimationStateMachine::OnCreated() {
  const StateType up = TypeOf<SpeedUpState>(), down = TypeOf<SpeedDownState>();
  // Speeding up and slowing down share priority 3, so each needs a rule of its own to replace the
  // other.
  _transitionsHandler.SetTransitions(SameTransition(false), BooleanTransition(up, down, true),
                                     BooleanTransition(down, up, true), PriorityTransition(Priorities(), false));
  _collisionEnterRelay->OnEnter.Add(this, [this](const Contact& contact) {
    if (contact.other_node->Get<PhysicsObstacle>()) Enter<HitState>();
  });

  std::vector<Ref<IState>> states(_stateToIdleTransitions.begin(), _stateToIdleTransitions.end());
  // Idling is kept apart from the others because it has no way back to set up, but the machine
  // must know it too.
  states.emplace_back(_idleState);
  _stateMachine->SetStates(states);
  // They get the bare machine, so that the way back to idling is never refused.
  for (const auto& state : _stateToIdleTransitions) state->Initialize(_stateMachine.get());
}

void AnimationStateMachine::EnterState(StateType state) {
  if (_transitionsHandler.IsCanTransit(_stateMachine->CurrentState(), state)) _stateMachine->EnterState(state);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline CharacterAnimationsModule
