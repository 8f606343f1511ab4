// Items that lie about under gravity in a pen of their own, which is their parent. Each has a trigger for the finger
// and a second, solid collider. Dropped inside the pen they fall from there; outside, they fly back over it.
// They and their pens are on the layer "Toys", which the dolls' feet pass through.
#pragma once

#include "hub/items/movable_activity.h"

namespace Location::SportClub {

class LooseActivity : public MovableActivity {
 public:
  AUTHORED(LooseActivity, MovableActivity, posXMax, posYMax, posXMin, posYMin, topCenterPosition);

  explicit LooseActivity(float drop_height = 2.55f) : topCenterPosition(0, drop_height, 0) {}

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void BackOnStart() override;

 protected:
  // A carried item neither falls nor shoves the others.
  void SetCarried(bool carried);

 private:
  void OnCreated() override;

  float posXMax = 0, posYMax = 0, posXMin = 0, posYMin = 0;
  Vec3 topCenterPosition;
};

// It can also be dropped into the basket.
class SportBallActivity : public LooseActivity {
 public:
  AUTHORED(SportBallActivity, LooseActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  void LeaveBasket();
};

class RugbyBallActivity : public LooseActivity {
 public:
  AUTHORED(RugbyBallActivity, LooseActivity);
};

class PillowCubeActivity : public LooseActivity {
 public:
  AUTHORED(PillowCubeActivity, LooseActivity);

  PillowCubeActivity() : LooseActivity(3.9f) {}
  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

class TrampolinePillowActivity : public LooseActivity {
 public:
  AUTHORED(TrampolinePillowActivity, LooseActivity);

  TrampolinePillowActivity() : LooseActivity(2.3f) {}
  void Action(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::SportClub
