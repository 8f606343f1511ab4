// Volleyball and water ball: two dolls, one of whom has the ball, bat it to and fro and then rejoice.
#pragma once

#include "clubs/shared/game_ball.h"
#include "clubs/shared/game_place.h"
#include "hub/location/play_areas.h"

namespace Location::WaterClub {

// The ball that flies between the two spots: its clips "Play0" and "Play1" start from the first and the second.
class RallyBall : public GameBall {
 public:
  AUTHORED(RallyBall, GameBall);

  void SetTriggerAnimation(int animation) { Fly(fmt::format("Play{}", animation)); }
};

class VolleyGameBallController : public RallyBall {
 public:
  AUTHORED(VolleyGameBallController, RallyBall);
};

class WaterGameBallController : public RallyBall {
 public:
  AUTHORED(WaterGameBallController, RallyBall);
};

class RallyPlace : public GamePlace {
 public:
  AUTHORED(RallyPlace, GamePlace, ballController);

  // With no ball between them, the first doll asks for one.
  void StartGame() override;

 protected:
  struct Rules {
    ActivityType ball;
    WishType wish_for_ball;
    ActionsTypes hit_sound;
  };

  explicit RallyPlace(Rules rules) : GamePlace({rules.ball}), _rules(rules) {}

 private:
  Routine PlayDoublesGame(Doll player1, Doll player2);
  // The game ball looks like the first doll's own, and both own balls are put out of sight.
  void HideOwnBalls(Doll player1, Doll player2);
  void Rest(Doll doll) override { Rejoice(doll); }
  void TidyField() override;

  Ref<RallyBall> ballController;
  Rules _rules;
  Ref<Activity> playerBallTarget, playerBallOpponent;
  Doll currentPlayer;      // who hit last
  int personageIndex = 0;  // the spot that the next hit flies from
};

// The court, which is there all the time, and opens while a doll holds a volleyball.
class VolleyBallPlaceController : public RallyPlace {
 public:
  AUTHORED(VolleyBallPlaceController, RallyPlace);

  VolleyBallPlaceController()
      : RallyPlace({ActivityType::VOLLEY_BALL, WishType::VOLLEY_BALL, ActionsTypes::HIT_BALL}) {}
};

// A paddling pool that is put out for a doll who picks up a water ball.
class WaterBallPlaceController : public RallyPlace {
 public:
  AUTHORED(WaterBallPlaceController, RallyPlace);

  WaterBallPlaceController()
      : RallyPlace({ActivityType::WATER_BALL, WishType::WATER_BALL, ActionsTypes::HIT_INFL_BALL}) {}

  void SetPlayer(Ref<Node> player) override;
  // Only her own spot is freed. The other doll ends a rally as if it were over.
  void ResetTargetPlayer(Ref<Node> player) override;
  // The doll who was left in a rally has not gone yet.
  bool IsSeeingOff() const { return _seeingOff && !Seated().empty(); }

  static inline Event<Ref<Node> /*doll*/, Ref<Node> /*place*/> onPlayerSet;

 private:
  void OnFirstFrame() override;
  bool IsOpenedBy(Doll) const override { return false; }
  bool IsClosedBy(Doll) const override { return !gameStarted && Seated().empty(); }

  bool _seeingOff = false;
};

class VolleyBallGamePlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(VolleyBallGamePlaceTaker, GamePlaceTaker);
};

class WaterBallGamePlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(WaterBallGamePlaceTaker, GamePlaceTaker);
};

// Puts a place out at the nearest free one of its children when a doll picks up the gear, and takes it away again when
// one of the dolls who used it gives up and at most one is left.
class WaterGamePlacesController : public Subscriber, public IPlayGround {
 public:
  AUTHORED(WaterGamePlacesController, Subscriber, activityType, takerType, gamePlaceTemplate);

  // The ground that a place would take at each of them.
  void KeepFloor(PlayAreas& areas) const override;

 private:
  struct PlaceInitiatorPair {
    Ref<GamePlace> place;
    std::vector<Ref<Node>> initiators;
  };

  void OnEnabled() override;
  void CreatePlace(Ref<Node> doll);
  void RemovePlacesOf(Ref<Node> doll);
  void Tie(Ref<Node> doll, Ref<Node> place);

  ActivityType activityType = ActivityType::WATER_BALL;
  TakerType takerType = TakerType::WATER_BALL_PLACE;
  Ref<GamePlace> gamePlaceTemplate;
  std::vector<PlaceInitiatorPair> pairs;
};

}  // namespace Location::WaterClub
