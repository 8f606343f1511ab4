// The deck on which a doll does tricks with a scooter or a skateboard.
#pragma once

#include "clubs/shared/game_place.h"

namespace Location::SportClub {

class WoodenDeckPlaceController : public SoloGamePlace {
 public:
  AUTHORED(WoodenDeckPlaceController, SoloGamePlace);

  WoodenDeckPlaceController() : SoloGamePlace({ActivityType::SCOOTER, ActivityType::SKATE_BOARD}) {}
  void StartGame() override;

 private:
  Routine PlayGame(Doll rider);
};

class WoodenDeckPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(WoodenDeckPlaceTaker, GamePlaceTaker);
};

}  // namespace Location::SportClub
