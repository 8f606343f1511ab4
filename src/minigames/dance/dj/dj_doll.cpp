/*
 * Dresses the doll's node as the player before looping the authored animation on its skeleton.
 */
#include "minigames/dance/dj/dj_doll.h"

#include "engine/animation/skeleton/skeleton.h"
#include "minigames/shared/game_doll.h"

namespace DanceClub::DJGame {

REGISTER(DjDoll);

void DjDoll::OnCreated() {
  GameDoll::DressAsPlayer(GetNode());
  Get<Skeleton>()->PlayLooped(animation);
}

}  // namespace DanceClub::DJGame
