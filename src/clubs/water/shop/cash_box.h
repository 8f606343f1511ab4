// The cash box prints a check at a tap, and prints the next once that one is in the bin.
#pragma once

#include "hub/items/activity_taker.h"
#include "hub/items/game_places.h"
#include "hub/items/movable_activity.h"

namespace Location::WaterClub {

class CheckController : public AStartTakerInializator {
 public:
  AUTHORED(CheckController, AStartTakerInializator);

  // It can be picked up once it is all out.
  void MoveCheck();
  void HideCheck();

 private:
  bool isShowed = false;
};

class CheckActivity : public MovableActivity {
 public:
  AUTHORED(CheckActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override { PlayStartDragSound(); }

 private:
  void OnFirstFrame() override;
};

class CashBoxController : public Component {
 public:
  AUTHORED(CashBoxController, Component, checkController);

  void MoveCheck() { checkController->MoveCheck(); }

 private:
  Ref<CheckController> checkController;
};

// A tap prints the check.
class CashBoxActivity : public StationaryActivity {
 public:
  AUTHORED(CashBoxActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker>) override { controller->MoveCheck(); }

 private:
  Ref<CashBoxController> controller;
};

class CashBoxTaker : public ActivityTaker {
 public:
  AUTHORED(CashBoxTaker, ActivityTaker);
};

}  // namespace Location::WaterClub

namespace Location::WtaterClub {

class ShopTrashTaker : public ActivityTaker {
 public:
  AUTHORED(ShopTrashTaker, ActivityTaker);
};

}  // namespace Location::WtaterClub
