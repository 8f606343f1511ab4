// What dolls exercise with. Each hides in her hands, where her props show it, and some sound for as long as she has it.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/shelves.h"

namespace Location {
class ShadowHider;
}

namespace Location::SportClub {

// A whistle, a rope, a weight, dumbbells, clubs or a gymnastics ball.
class SportInventarActivity : public MovableActivity {
 public:
  AUTHORED(SportInventarActivity, MovableActivity, shadowHider, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayEndDragSound() override;

 private:
  Ref<ShadowHider> shadowHider;
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Tween delaySoundRoutine;
  NearbyLoop _loop;
};

// Gear that a shelf can line up. With a volume controller, its kind's sound loops while a doll has it.
class ShelvedGearActivity : public SlotActivity {
 public:
  AUTHORED(ShelvedGearActivity, SlotActivity, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _loop;
};

class HoopActivity : public ShelvedGearActivity {
 public:
  AUTHORED(HoopActivity, ShelvedGearActivity);
};

class PopPomsActivities : public ShelvedGearActivity {
 public:
  AUTHORED(PopPomsActivities, ShelvedGearActivity);
};

class RollerShoesActivity : public ShelvedGearActivity {
 public:
  AUTHORED(RollerShoesActivity, ShelvedGearActivity);
};

}  // namespace Location::SportClub
