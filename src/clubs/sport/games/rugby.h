// The rugby pitch, where two dolls throw a ball to and fro.
#pragma once

#include "clubs/shared/game_ball.h"
#include "clubs/shared/game_place.h"

namespace Location::SportClub {

class RugbyBallGameController : public GameBall {
 public:
  AUTHORED(RugbyBallGameController, GameBall);

  // A throw from the spot with that index.
  void SetTriggerAnimation(int index) { Fly("Play" + std::to_string(index)); }
};

class RugbyPlaceController : public GamePlace {
 public:
  AUTHORED(RugbyPlaceController, GamePlace, gameBallController);

  RugbyPlaceController() : GamePlace({ActivityType::OVOID_BALL}) {}
  // With two dolls and no ball, the first asks for one.
  void StartGame() override;

 private:
  void TidyField() override;
  Routine PlayDoublesGame(Doll player1, Doll player2);
  Routine Pass(Doll thrower, float wind_up);

  Ref<RugbyBallGameController> gameBallController;
  Ref<Activity> playerBallPlayer, playerBallOpponent;  // their own balls, out of sight while they play
  Doll currentPlayer;                                  // who has the ball, or threw it last
};

class RugbyPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(RugbyPlaceTaker, GamePlaceTaker);
};

}  // namespace Location::SportClub
