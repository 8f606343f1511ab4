// The place of an easel: a doll set on it sits down with a creak, and taken off it ends the easel's game.
#pragma once

#include "clubs/shared/game_place.h"

namespace Location::DrawClub {

class DrawingPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(DrawingPlaceTaker, GamePlaceTaker);

  void Action(Ref<Activity> item) override;
};

}  // namespace Location::DrawClub
