// The table-tennis table. Two dolls with racquets play a rally, which the server always wins.
#pragma once

#include "clubs/shared/game_ball.h"
#include "clubs/shared/game_place.h"

namespace Location {

// Each stroke takes the index of the spot that it is played from.
class TennisBallGameController : public GameBall {
 public:
  AUTHORED(TennisBallGameController, GameBall);
  BINDABLE(PlayHitRacket, PlayHitTable);

  void SetTriggerAnimation(int index) { Fly("Play" + std::to_string(index)); }
  void SetTriggerAttackAnimation(int index) { Fly("Attack" + std::to_string(index)); }
  void SetTriggerAnimationHard(int index) { Fly("PlayHard" + std::to_string(index)); }
  void PlayHitRacket();
  void PlayHitTable();
};

namespace SportClub {

class TennisTableController : public GamePlace {
 public:
  AUTHORED(TennisTableController, GamePlace, fieldObjects, playObjects, ballController);

  TennisTableController() : GamePlace({ActivityType::TENNIS_RACQUET}) {}
  void StartGame() override;

 private:
  struct Stroke;

  bool IsOpenedBy(Doll) const override { return isFirstActivation; }
  void Rest(Doll) override {}  // one is glad and the other sad already
  void TidyField() override { ShowGameLook(false); }
  void ShowGameLook(bool playing);
  Routine PlayDoublesGame(Doll targetPlayer, Doll opponent);  // the first serves, and wins
  Routine Return(Doll player, Stroke stroke);

  std::vector<Ref<Node>> fieldObjects;  // shown during a game
  std::vector<Ref<Node>> playObjects;   // shown between games
  Ref<TennisBallGameController> ballController;
};

class TennisTableTaker : public GamePlaceTaker {
 public:
  AUTHORED(TennisTableTaker, GamePlaceTaker);
};

}  // namespace SportClub
}  // namespace Location
