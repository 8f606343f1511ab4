// The toy taxi and its fuel pump. A tap starts the taxi, which runs its tank dry in three times the time it takes to
// fill; the pump's nozzle in its tank fills it again, while the pump's gauge runs down segment by segment.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace engine {
class ClipPlayer;
class Particles;
class Sprite;
}  // namespace engine

namespace Location::DrawClub {

class TaxiTankerController : public Component {
 public:
  AUTHORED(TaxiTankerController, Component, isTankFull, time);

  // Each runs only from the state that it leaves, and calls back at its end.
  void StartFillUp(Callback<> callback);
  void StopFillUp();
  void StartFillDown(Callback<> callback);
  void StopFillDown();
  bool IsTankFull() const { return isTankFull; }
  float Time() const { return time; }

 private:
  Routine FillUp(Callback<> callback);
  Routine FillDown(Callback<> callback);

  bool isTankFull = true;
  bool fillsUp = false, fillsDown = false;
  RoutineHandle fillUp, fillDown;
  float time = 3;  // to fill it
};

class TaxiCarController : public Component {
 public:
  AUTHORED(TaxiCarController, Component, distanceSoundVolumeController, animator, smoke, light1, light2);

  static constexpr float kEngineDelay = 0.2f;

  void CarOn();
  void CarOff();

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without one the engine is not heard
  Ref<ClipPlayer> animator;                                          // "Work" and "Stop"
  Ref<Particles> smoke;
  Ref<Node> light1, light2;
  Tween delayStartSound;
  NearbyLoop _engine;
};

// The taxi itself. It keeps its tap mark after running dry, so the first tap after filling only clears it.
class TaxiCarActivity : public StationaryActivity {
 public:
  AUTHORED(TaxiCarActivity, StationaryActivity, carController, tankerController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  bool IsCanUsed() override { return tankerController->IsTankFull(); }

 private:
  Ref<TaxiCarController> carController;
  Ref<TaxiTankerController> tankerController;
};

// The tank's opening, which takes the nozzle only while the tank is not full.
class TaxiTankTaker : public ActivityTaker {
 public:
  AUTHORED(TaxiTankTaker, ActivityTaker, distanceSoundVolumeController, carController, tankerController);

  bool IsCanUsed(Ref<Node>) override { return !tankerController->IsTankFull(); }
  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Ref<TaxiCarController> carController;
  Ref<TaxiTankerController> tankerController;
  NearbyLoop _filling;
};

class PatrolPistolControler : public Component {
 public:
  AUTHORED(PatrolPistolControler, Component, pistol);

  void Rotate(bool toRight);

 private:
  Ref<Node> pistol;  // its picture
};

// The pump's gauge: three segments and a needle.
class PatrolIndicator : public Component {
 public:
  AUTHORED(PatrolIndicator, Component, SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3, arrow,
           particleEffect, fullColor, middleColor, emptyColor);

  static constexpr float kFullAngle = -85, kEmptyAngle = 85, kBackSeconds = 2;

  void FillDown(float time);
  void FillUp();
  void ResetIndicator();

 private:
  void OnFirstFrame() override { FillUp(); }
  Routine FillDownIndicator(float time);

  Ref<Sprite> SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3;
  Ref<Node> arrow;
  Ref<Particles> particleEffect;  // while the pump rests
  Color fullColor, middleColor, emptyColor;
  RoutineHandle fill;
};

// The nozzle, which keeps to a reach of its own about the pump.
class PatrolPistolActivity : public MovableActivity {
 public:
  AUTHORED(PatrolPistolActivity, MovableActivity, controler, indicator, overrideMAXx, overrideMINx, overrideMAXy,
           overrideMINy);

  static constexpr float kOwnLimitsDelay = 0.2f;

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void Initialize() override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void BackOnStart() override;

 private:
  Ref<PatrolPistolControler> controler;
  Ref<PatrolIndicator> indicator;
  float overrideMAXx = 0, overrideMINx = 0, overrideMAXy = 0, overrideMINy = 0;
};

}  // namespace Location::DrawClub
