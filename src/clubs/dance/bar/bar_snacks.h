// What the bar hands out to eat: fruit, which also goes into the blender, and popcorn.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/movable_activity.h"

namespace Location::DanceClub {

// Eaten, blended or binned, it is back in its bowl a moment later.
class FruitActivity : public MovableActivity {
 public:
  AUTHORED(FruitActivity, MovableActivity, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragEnd() override;

 private:
  void OnCreated() override;

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _eating;
};

class PopcornActivity : public MovableActivity {
 public:
  AUTHORED(PopcornActivity, MovableActivity, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _munching;
};

}  // namespace Location::DanceClub
