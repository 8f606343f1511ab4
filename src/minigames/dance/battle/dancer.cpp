/*
 * Moves a doll between her states, all of them playing on one skeleton. A state that plays once
 * returns to idle when its track completes, while the action state works through a queue in a
 * coroutine.
 */
#include "minigames/dance/battle/dancer.h"

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"

namespace Game::DanceClub::DanceBattle::Scripts::CharacterModule {

REGISTER(IdleState);
REGISTER(ActionState);
REGISTER(NoState);
REGISTER(FunState);
REGISTER(SadState);
REGISTER(DanceState);
REGISTER(Character);

void DancerState::PlayThenIdle(std::string_view animation) {
  // Drops the earlier track's handler first, so that track cannot send her to idle in the middle
  // of the new one.
  StopListening();
  _playing = _skeletonAnimation->Play(animation);
  _playing->completed.Add(this, [this] { _handler->Enter<IdleState>(); });
}

void DancerState::StopListening() {
  if (_playing) _playing->completed.Remove(this);
  _playing = {};
}

void ActionState::Exit() {
  _routine.Stop();
  // Moves not yet danced are lost here, so they do not turn up at the next entry.
  _animations.clear();
}

Routine ActionState::Perform() {
  // The queue is read afresh on each turn, so moves added while she performs join the same run.
  while (!_animations.empty()) {
    const std::string move = std::move(_animations.front());
    _animations.pop_front();
    _skeletonAnimation->Play(move);
    co_await Seconds(_actionDuration);
  }
  _handler->Enter<IdleState>();
}

void Character::OnCreated() {
  // The idle state is left out because it never asks for another state, so it holds no handler.
  for (const Ref<DancerState> state :
       std::initializer_list<Ref<DancerState>>{_funState, _noState, _actionState, _sadState, _danceState})
    state->SetStateMachine(this);
  _stateMachine.SetStates({_funState, _noState, _idleState, _actionState, _sadState, _danceState});
}

void Character::InitializeCharacter(::Character doll, const std::optional<CharacterSkin>& outfit) {
  _skeletonAnimation->Get<SkeletonAnimationInitializer>()->Initialize(doll);
  if (outfit) _skeletonAnimation->Get<SkinVariantSetter>()->SetSkinVariant(doll, *outfit);
}

}  // namespace Game::DanceClub::DanceBattle::Scripts::CharacterModule
