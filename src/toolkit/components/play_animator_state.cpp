/*
 * Cross-fades to a named clip, scaling the fade by its length: 0.25 of a clip of length 2 gives
 * 0.5.
 */
#include "toolkit/components/play_animator_state.h"

#include "engine/animation/clips/clip_player.h"

namespace Game::Scripts::Common {

REGISTER(PlayAnimatorState);

void PlayAnimatorState::Play() {
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  player->CrossFade(StateName, NormalizedTransitionDuration * player->LengthOf(StateName));
}

}  // namespace Game::Scripts::Common
