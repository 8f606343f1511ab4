// The bowling lane. While a doll on it holds a ball, its start button shows: one bowler throws once, and two take
// turns and are scored. Dolls walk at world units a second.
#pragma once

#include "clubs/shared/game_place.h"
#include "clubs/sport/bowling/lane_parts.h"

namespace Location::SportClub {

class BallMashineAutomatController;
class BowlingBallHolderTaker;

class BowlingPlaceController : public GamePlace {
 public:
  AUTHORED(BowlingPlaceController, GamePlace, _animationSorting, scoreController, ballController, roadController,
           buttonStartController, ballsMachineTaker, ballsMachineAutomat, waitingPosition, waitPosition,
           playingPosition, ballRoadData, skittles, TVScore, TVSimple);

  BowlingPlaceController() : GamePlace({ActivityType::BOWLING_BALL}) {}

  void SetPlayer(Ref<Node> player) override;
  void StartGame() override;
  // A bowler who leaves before the game leaves the other waiting, if she has a ball.
  void ResetTargetPlayer(Ref<Node> player) override;
  void ShowPlayButton(bool show);
  void ShowPlayButtonChecking();

  // A doll was seated; a single game began; its throw is over, or a wish to bowl was met.
  static inline Event<> InPlace, OnStartGame, OutPlace;

  Ref<ActivityGameButtonStartController> buttonStartController;

 private:
  void PersonageTaker_onSetActivity(ActivityType activityType, Ref<Node> player) override;
  void PersonageTaker_onBreakActivity(ActivityType activityType, Ref<Node> player) override;
  bool IsOpenedBy(Doll) const override { return isFirstActivation; }
  void OnWishIndicatorCompleted() override;
  void FinalActions() override { ReloadPlaying(); }
  void TidyField() override;
  void Release(Doll doll) override;

  Routine PlaySingleGame(Doll targetPlayer);
  Routine PlayDoublesGame(Dolls personageControllers);
  Routine TakeTurn(Doll targetPlayer, Doll opponent, int variant);
  Routine WindUp(Doll bowler, int variant, float seconds_after_release);
  Routine WatchThrow(Doll bowler, int variant);
  float PlayPhase(Doll bowler, int phase, int variant);
  void Roll(Doll bowler);
  void FetchBall(Doll doll);
  // She lets go of her ball, and one of the rack's goes back through the machine.
  void BackBallOnStartTaker(Doll doll);
  void ResetFieldObjects();
  void StopSkittlesVeelosity();
  void Scoring();
  void ShowScoreboard(bool show);

  std::array<ActivityType, 3> _animationSorting{};  // the throw, watching the ball, and the cheer
  Ref<BowlingScoreController> scoreController;
  Ref<BowlingBallGameController> ballController;
  Ref<BowlingBallRoadController> roadController;
  Ref<BowlingBallHolderTaker> ballsMachineTaker;
  Ref<BallMashineAutomatController> ballsMachineAutomat;
  Ref<Node> waitingPosition, waitPosition, playingPosition;
  std::vector<BallRoadData> ballRoadData;
  std::vector<Ref<SkittleController>> skittles;
  Ref<Node> TVScore, TVSimple;
  int personageIndex = 0;  // whose turn it is, from one game to the next
};

class BowlingTaker : public GamePlaceTaker {
 public:
  AUTHORED(BowlingTaker, GamePlaceTaker);
};

}  // namespace Location::SportClub
