// The rack beside the lane: a row of slots in which its bowling balls line up, and the machine that rolls thrown balls
// back into it.
#pragma once

#include "hub/items/shelves.h"

namespace Location::SportClub {

class BowlingBallHolderController : public ShelfItemsHolderController {
 public:
  AUTHORED(BowlingBallHolderController, ShelfItemsHolderController);

  // Puts the ball into the nearest slot, and shifts those between there and the free slot along.
  void LineUp(Ref<Activity> item);
  // The slot that holds the ball, or else the first free one.
  Ref<ItemPosition> PositionFor(Ref<Node> item) const;

 private:
  int IndexOf(Ref<ItemPosition> slot) const;
  void Put(Ref<Node> ball, int slot, float delay);
};

class BowlingBallHolderTaker : public ActivityTaker {
 public:
  AUTHORED(BowlingBallHolderTaker, ActivityTaker, holderController);

  bool IsCanUsed(Ref<Node> target) override { return holderController->IsItemFromThatHolder(target); }
  void SetActivity(Ref<Activity> target) override;
  void Action(Ref<Activity> target) override { holderController->LineUp(target); }
  void BreakAction(Ref<Activity> target) override;

  Ref<BowlingBallHolderController> holderController;
};

class BallMashineAutomatController : public Component {
 public:
  AUTHORED(BallMashineAutomatController, Component, ballMashineTaker, positionStart, positionToDropSimulation);

  void MoveBallInMachine(Ref<Activity> ball);

 private:
  Ref<BowlingBallHolderTaker> ballMashineTaker;
  Ref<Node> positionStart, positionToDropSimulation;
};

}  // namespace Location::SportClub
