// The smoke machine at the bar. A tap starts smoke and fog for as long as its three lamps of power last, which empty
// one after another, each through half a light; a second tap stops it where it is. Once all three are out the switch is
// dead, and a battery brought to its slot fills them again.
#pragma once

#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "media/audio/audio_handler.h"

namespace Location {
class DistanceSoundVolumeController;
}

namespace Location::DanceClub {

class SmokeMachineIndicatorController;

class SmokeMashineController : public Component {
 public:
  AUTHORED(SmokeMashineController, Component, smoke, fog);

  void On();
  void Off();

 private:
  Ref<Particles> smoke, fog;
};

// The switch.
class SmokeMachineActivity : public StationaryActivity {
 public:
  AUTHORED(SmokeMachineActivity, StationaryActivity, distanceSoundVolumeController, controller, indicatorController);

  bool IsCanUsed() override;
  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Ref<SmokeMashineController> controller;
  Ref<SmokeMachineIndicatorController> indicatorController;
  AudioHandler _sound;
};

// The three lamps of power. A burn of `time` seconds takes a quarter of it for each half of a lamp that goes out.
class SmokeMachineIndicatorController : public Component {
 public:
  AUTHORED(SmokeMachineIndicatorController, Component, activityComponent, SpriteRendererItem1, SpriteRendererItem2,
           SpriteRendererItem3, fullColor, middleColor, emptyColor);

  void ResetIndicator();
  void FillUp() { ResetIndicator(); }
  void FillDown(float time);
  void StopFillDown() { fill.Stop(); }
  int PowerValue() const { return powerValue; }

 private:
  void OnCreated() override { ResetIndicator(); }
  Routine FillDownIndicator(float time);

  Ref<SmokeMachineActivity> activityComponent;
  Ref<Sprite> SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3;
  Color fullColor, middleColor, emptyColor;
  RoutineHandle fill;
  int powerValue = 3;
};

// The battery's slot, open only when the power is out.
class SmokeMashineTaker : public ActivityTaker {
 public:
  AUTHORED(SmokeMashineTaker, ActivityTaker, indicatorController);

  bool IsCanUsed(Ref<Node>) override { return indicatorController->PowerValue() <= 0; }
  void Action(Ref<Activity> target) override;

 private:
  Ref<SmokeMachineIndicatorController> indicatorController;
};

// Put in the slot, it springs back home at once; a doll holds it in her hand.
class BatteryActivity : public MovableActivity {
 public:
  AUTHORED(BatteryActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DanceClub
