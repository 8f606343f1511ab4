// The places that add little or nothing to the base. Their meaning lies in their kind.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location {

class SurfaceSortOrder;

// It creaks when a doll sits down.
class ChairTaker : public ActivityTaker {
 public:
  AUTHORED(ChairTaker, ActivityTaker);

  void Action(Ref<Activity> target) override;
};

class MirrorTaker : public ActivityTaker {
 public:
  AUTHORED(MirrorTaker, ActivityTaker);
};

class StandTaker : public ActivityTaker {
 public:
  AUTHORED(StandTaker, ActivityTaker);
};

class TableTaker : public ActivityTaker {
 public:
  AUTHORED(TableTaker, ActivityTaker);
};

// A surface on which any number of items stay where they are dropped, within bounds measured from its position.
class FreeTableTaker : public ActivityTaker {
 public:
  AUTHORED(FreeTableTaker, ActivityTaker, sortController, MAXx, MINx, MAXy, MINy);

  void SetActivity(Ref<Activity> target) override;
  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

  Ref<SurfaceSortOrder> sortController;
  float MAXx = 0, MINx = 0, MAXy = 0, MINy = 0;
};

}  // namespace Location
