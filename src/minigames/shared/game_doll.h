// Dresses a copy of the template characters/doll for a game.
#pragma once

#include "engine/prelude.h"
#include "model/character.h"
#include "model/character_skin.h"

namespace GameDoll {

struct Manner {
  StandingPose pose = StandingPose::ThreeQuarters;
  std::vector<std::string> props;  // skins worn over the outfit
};

// As the doll who entered the game, in her outfit.
void DressAsPlayer(Ref<Node> doll, const Manner& manner = {});
// As a ready-made doll.
void DressAs(Ref<Node> doll, Character character, const Manner& manner = {});
// The first candidate, unless the player is that doll; then the last.
Character RivalAmong(const std::vector<Character>& candidates);

}  // namespace GameDoll
