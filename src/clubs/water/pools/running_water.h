// The fountain and the showers, which run at a tap or while a doll is there, and the pools that a doll stands in.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "engine/render/particles/particles.h"
#include "hub/items/activity_taker.h"

namespace Location::WaterClub {

class ShowerController : public Component {
 public:
  AUTHORED(ShowerController, Component, water);

  virtual void PlayWater();
  virtual void StopWater();
  bool IsPlaying() const { return isPlaying; }

 private:
  Ref<Particles> water;
  bool isPlaying = false;
};

// A shower with a tap that turns and squeaks.
class WaterMushroomController : public ShowerController {
 public:
  AUTHORED(WaterMushroomController, ShowerController, tap);

  void WaterOn() { PlayWater(); }
  void WaterOff() { StopWater(); }

  static inline Event<> tapOn;

 private:
  void PlayWater() override;
  void StopWater() override;
  void TurnTap(float degrees);

  Ref<Node> tap;
};

// Switches the controller on its node.
class ShowerActivity : public StationaryActivity {
 public:
  AUTHORED(ShowerActivity, StationaryActivity, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  void OnDestroyed() override { _sound.Stop(); }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _sound;
};

class MushroomWaterActivity : public ShowerActivity {
 public:
  AUTHORED(MushroomWaterActivity, ShowerActivity);
};

class ShowerTaker : public ActivityTaker {
 public:
  AUTHORED(ShowerTaker, ActivityTaker, activityComponent);

  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<ShowerActivity> activityComponent;
};

// Takes any number of dolls, and keeps them inside its bounds. The first to leave turns its fountain off.
class WaterPoolTaker : public ActivityTaker {
 public:
  AUTHORED(WaterPoolTaker, ActivityTaker, mushroomActivity, MAXx, MINx, MAXy, MINy);

  void SetActivity(Ref<Activity> target) override;
  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<MushroomWaterActivity> mushroomActivity;   // the pools under the slides have none
  float MAXx = 0, MINx = 0, MAXy = 0, MINy = 0;  // from its position
};

// The same without a fountain, and without a splash.
class AerobicPoolTaker : public WaterPoolTaker {
 public:
  AUTHORED(AerobicPoolTaker, WaterPoolTaker);

  void Action(Ref<Activity>) override {}
};

}  // namespace Location::WaterClub
