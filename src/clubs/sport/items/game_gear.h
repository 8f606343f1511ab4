// The bats, racquets, balls and boards that dolls take to the games, and the club's other simple items. They differ in
// what they do in a doll's hands: most hide there, because her props show them instead.
#pragma once

#include "hub/items/movable_activity.h"
#include "model/taker_type.h"

namespace Location::SportClub {

// Hidden while it is on one kind of place.
class VanishingActivity : public MovableActivity {
 public:
  AUTHORED(VanishingActivity, MovableActivity);

  explicit VanishingActivity(TakerType hiding_place = TakerType::PERSONAGE) : _hiding_place(hiding_place) {}
  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  TakerType _hiding_place;
};

// A bat, or a badminton racquet.
class BaseBallRaquetActivity : public VanishingActivity {
 public:
  AUTHORED(BaseBallRaquetActivity, VanishingActivity);
};

class TennisRacquetActivity : public VanishingActivity {
 public:
  AUTHORED(TennisRacquetActivity, VanishingActivity);
};

// A scooter or a skateboard.
class WoodenSportInventarActivity : public VanishingActivity {
 public:
  AUTHORED(WoodenSportInventarActivity, VanishingActivity);
  void Action(Ref<ActivityTaker> taker) override;
};

class BadmintonBallActivity : public VanishingActivity {
 public:
  AUTHORED(BadmintonBallActivity, VanishingActivity);
  BadmintonBallActivity() : VanishingActivity(TakerType::BALLS_MACHINE) {}
};

class BaseballBallActivity : public VanishingActivity {
 public:
  AUTHORED(BaseballBallActivity, VanishingActivity);
  BaseballBallActivity() : VanishingActivity(TakerType::BALLS_MACHINE) {}
  void Action(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
};

// It stays in sight in her hand, so it can be taken out again.
class TennisBallActivity : public VanishingActivity {
 public:
  AUTHORED(TennisBallActivity, VanishingActivity);
  TennisBallActivity() : VanishingActivity(TakerType::NONE) {}
};

class GameFootBallActivity : public VanishingActivity {
 public:
  AUTHORED(GameFootBallActivity, VanishingActivity);
  GameFootBallActivity() : VanishingActivity(TakerType::NONE) {}
  void Action(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

// One book of a drawn row: its own picture shows only while it is dragged.
class BookActivity : public MovableActivity {
 public:
  AUTHORED(BookActivity, MovableActivity);
  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
};

// It floats wherever it is let go, within limits of its own.
class BalloonActivity : public MovableActivity {
 public:
  AUTHORED(BalloonActivity, MovableActivity, overrideMAXx, overrideMINx, overrideMAXy);
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;

 private:
  void OnFirstFrame() override;

  float overrideMAXx = 0, overrideMINx = 0, overrideMAXy = 0;
};

}  // namespace Location::SportClub
