// Fades the ClipPlayer on its node to one clip, for an event to call.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::Common {

class PlayAnimatorState : public Component {
 public:
  AUTHORED(PlayAnimatorState, Component, StateName, NormalizedTransitionDuration);
  BINDABLE(Play);

  void Play();

  std::string StateName;
  float NormalizedTransitionDuration = 0;  // in lengths of that clip
};

}  // namespace Game::Scripts::Common
