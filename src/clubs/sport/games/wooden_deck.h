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

// On a scooter or a skateboard: the deck that it is for.
class WoodenSportInventarController : public Component {
 public:
  AUTHORED(WoodenSportInventarController, Component, woodenDeck);

  Ref<ActivityTaker> woodenDeck;
};

class WoodenDeckPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(WoodenDeckPlaceTaker, GamePlaceTaker);
};

}  // namespace Location::SportClub
