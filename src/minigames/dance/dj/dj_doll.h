// The doll who came into the game stands at the deck as the DJ, in her own outfit, and scratches while the music plays.
#pragma once

#include "engine/prelude.h"

namespace DanceClub::DJGame {

class DjDoll : public Component {
 public:
  AUTHORED(DjDoll, Component, animation);

 private:
  void OnCreated() override;

  std::string animation = "DJ_console";
};

}  // namespace DanceClub::DJGame
