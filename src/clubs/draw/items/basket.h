// A basket or a box: what is dropped into it stays where it fell, though never outside its rim.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::DrawClub {

class BacketHolderTaker : public ActivityTaker {
 public:
  AUTHORED(BacketHolderTaker, ActivityTaker, MAXx, MINx, MAXy, MINy);

  void SetActivity(Ref<Activity> target) override;
  void Action(Ref<Activity> target) override;

  // The rim, in the units of `activityPosition` about its origin; the MIN values are negative.
  float MAXx = 0, MINx = 0, MAXy = 0, MINy = 0;

 private:
  void KeepInside(Ref<Node> item) const;
};

}  // namespace Location::DrawClub
