// The rest of the dressing room: dresses on hangers that slide along their rail, the shoe box that dresses the
// mannequin anew, and a powder puff.
#pragma once

#include "clubs/shared/rail_slide.h"
#include "hub/items/movable_activity.h"

namespace Location {
class OutfitVariantController;
}

namespace Location::DanceClub {

// It never leaves its rail.
class HangerDressActivity : public RailSlideActivity {
 public:
  AUTHORED(HangerDressActivity, RailSlideActivity);

  void OnDragStart() override;
  void OnDragEnd() override;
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
