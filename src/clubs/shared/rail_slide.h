// An item that slides only sideways along its rail, between two local x, and never leaves it: the bowling bag on its
// shelf, a hanger on the dressing room's rail. What it does as a drag starts and ends is its own.
#pragma once

#include "hub/items/movable_activity.h"

namespace Location {

class RailSlideActivity : public MovableActivity {
 public:
  AUTHORED(RailSlideActivity, MovableActivity, maxX, minX);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDrag() override;

 protected:
  float maxX = 0, minX = 0;  // along the rail, in its parent's units
};

}  // namespace Location
