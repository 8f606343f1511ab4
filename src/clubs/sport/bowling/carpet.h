// The bowling shoes, and the carpet that they lie about on.
#pragma once

#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location {
class SurfaceSortOrder;
}

namespace Location::SportClub {

class CarpetController : public Component {
 public:
  AUTHORED(CarpetController, Component, MAXx, MINx, MAXy, MINy);

  Vec3 RandomPointInBounds() const;  // local

 private:
  float MAXx = 0, MINx = 0, MAXy = 0, MINy = 0;
};

// It takes any number of shoes, and draws the nearer ones in front.
class CarpetTaker : public ActivityTaker {
 public:
  AUTHORED(CarpetTaker, ActivityTaker, sortController, carpetController);

  void SetActivity(Ref<Activity> target) override { Accept(target); }
  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

  Ref<CarpetController> carpetController;

 private:
  Ref<SurfaceSortOrder> sortController;
};

// When a doll takes them off they land somewhere on their carpet.
class ShoesVariantActivity : public MovableActivity {
 public:
  AUTHORED(ShoesVariantActivity, MovableActivity, carpetTakerActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<CarpetTaker> carpetTakerActivity;
};

}  // namespace Location::SportClub
