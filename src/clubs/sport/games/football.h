// The football field, where two dolls play one rehearsed move that ends in a goal.
#pragma once

#include "clubs/shared/game_ball.h"
#include "clubs/shared/game_place.h"

namespace engine {
class Particles;
}

namespace Location {

// Its clips "1", "2" and "3" are the pass, the pass back and the shot.
class FootballBallGameController : public GameBall {
 public:
  AUTHORED(FootballBallGameController, GameBall);

  void SetTriggerAnimation(int number) { Fly(std::to_string(number)); }
};

namespace SportClub {

// On each football: which variant of the prop looks like it.
class FootBallController : public Component {
 public:
  AUTHORED(FootBallController, Component, id);

  int id = 0;
};

class GatesController : public Component {
 public:
  AUTHORED(GatesController, Component, particleEffect, posYMax, posYMin);

  bool IsInPositionRange(Ref<Node> target) const;

 private:
  Ref<Particles> particleEffect;
  float posYMax = 0, posYMin = 0;
};

class FootballFieldController : public GamePlace {
 public:
  AUTHORED(FootballFieldController, GamePlace, gatesParticles, ballController);

  FootballFieldController() : GamePlace({ActivityType::FOOT_BALL}) {}
  void StartPlaying();
  void StartGame() override;

 private:
  bool IsClosedBy(Doll doll) const override { return doll == initiator && !gameStarted; }
  void FinalActions() override { ReloadPlaying(); }
  void TidyField() override;
  void Release(Doll doll) override;

  Routine PlayDoublesGame(Doll targetPlayer, Doll opponent);
  // Swaps the players' own balls for the game ball, and gives the number of its look.
  int TakeBalls(Doll targetPlayer, Doll opponent);
  // Her steps sound until her next animation.
  static void Run(Doll doll, Vec2 to, float seconds);

  std::vector<Ref<Particles>> gatesParticles;
  Ref<FootballBallGameController> ballController;
  Ref<Activity> playerBallTarget, playerBallOpponent;  // the one played with, and the other's own
};

class FieldTaker : public GamePlaceTaker {
 public:
  AUTHORED(FieldTaker, GamePlaceTaker);
};

}  // namespace SportClub
}  // namespace Location
