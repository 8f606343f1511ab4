// The rest of the dressing room: dresses on hangers that slide along their rail, the shoe box that dresses the
// mannequin anew, and a powder puff.
#pragma once

#include "hub/items/movable_activity.h"

namespace Location {
class OutfitVariantController;
}

namespace Location::DanceClub {

// It never leaves its rail.
class HangerDressActivity : public MovableActivity {
 public:
  AUTHORED(HangerDressActivity, MovableActivity, maxX, minX);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;

 private:
  float maxX = 1, minX = -1;  // along the rail, in its parent's units
};

class ShoesBoxController : public Component {
 public:
  AUTHORED(ShoesBoxController, Component, outfitVariantController);

  void ChangeOutfit();

 private:
  Ref<OutfitVariantController> outfitVariantController;
};

class ShoesBoxActivity : public StationaryActivity {
 public:
  AUTHORED(ShoesBoxActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker>) override;

 private:
  Ref<ShoesBoxController> controller;
};

class PowderActivity : public MovableActivity {
 public:
  AUTHORED(PowderActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DanceClub
