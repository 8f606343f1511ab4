// The places that one doll trains or rides on. Her props bring the same apparatus, so most hide their own picture
// while she is there, and some hum. What she does on them is in states/trainer_states.cpp.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/activity_taker.h"

namespace Location::SportClub {

// Switches the bike's body for BikeTaker. True shows it, so the taker passes the opposite of its
// in-use flag.
class BikeController : public Component {
 public:
  AUTHORED(BikeController, Component, bikeBody);
  void EnableBody(bool enable) { bikeBody->ActivateIf(enable); }

 private:
  Ref<Node> bikeBody;
};

// The same switch for the step, turned by StepTaker.
class StepController : public Component {
 public:
  AUTHORED(StepController, Component, stepBody);
  void EnableBody(bool enable) { stepBody->ActivateIf(enable); }

 private:
  Ref<Node> stepBody;
};

// Switches the hoop for HangingHoopTaker, and also gives access to the taker it belongs with.
class HangingHoopController : public Component {
 public:
  AUTHORED(HangingHoopController, Component, takerComponent, hoop);
  void EnableHoop(bool enable) { hoop->ActivateIf(enable); }

  Ref<ActivityTaker> takerComponent;

 private:
  Ref<Node> hoop;
};

class ScateWoodController : public Component {
 public:
  AUTHORED(ScateWoodController, Component, takerComponent, scateWood);
  void EnableScateWood(bool enable) { scateWood->ActivateIf(enable); }

  Ref<ActivityTaker> takerComponent;

 private:
  Ref<Node> scateWood;
};

// Base of the places that change while a doll is on them. A new kind supplies just `SetInUse`, and
// must undo on false whatever it did on true.
class TrainerTaker : public ActivityTaker {
 public:
  AUTHORED(TrainerTaker, ActivityTaker);

  void Action(Ref<Activity>) override { SetInUse(true); }
  void BreakAction(Ref<Activity> target) override;

 protected:
  // Gets true when an activity is taken and false once the base class has broken it off.
  virtual void SetInUse(bool used) = 0;
  // Meant to be called from `SetInUse` with the same flag, so that the hum starts and stops with
  // the use.
  void Hum(bool on, const SoundLocationData::Name& sound, Ref<DistanceSoundVolumeController> volume);

 private:
  // Private, so derived takers reach it through `Hum` alone.
  NearbyLoop _hum;
};

// Both hides the bike and hums, so it needs a volume controller besides the bike's own.
class BikeTaker : public TrainerTaker {
 public:
  AUTHORED(BikeTaker, TrainerTaker, controller, volumeController);

 private:
  void SetInUse(bool used) override;

  Ref<BikeController> controller;
  Ref<DistanceSoundVolumeController> volumeController;
};

// Makes no hum: being in use only hides the step.
class StepTaker : public TrainerTaker {
 public:
  AUTHORED(StepTaker, TrainerTaker, controller);

 private:
  void SetInUse(bool used) override { controller->EnableBody(!used); }

  Ref<StepController> controller;
};

// Silent as well. The hoop is hidden when a doll arrives and shown again when she leaves.
class HangingHoopTaker : public TrainerTaker {
 public:
  AUTHORED(HangingHoopTaker, TrainerTaker, controller);

 private:
  void SetInUse(bool used) override { controller->EnableHoop(!used); }

  Ref<HangingHoopController> controller;
};

// The hoverboard or the unicycle.
class SportInventarTaker : public TrainerTaker {
 public:
  AUTHORED(SportInventarTaker, TrainerTaker, body, volumeController);

 private:
  void SetInUse(bool used) override;

  // Switched directly, with no controller between.
  Ref<Node> body;
  Ref<DistanceSoundVolumeController> volumeController;
};

// Has no body to hide, so its picture stays during use and only the hum changes.
class TreadmillTaker : public TrainerTaker {
 public:
  AUTHORED(TreadmillTaker, TrainerTaker, distanceSoundVolumeController);

 private:
  void SetInUse(bool used) override;

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
};

// The skateboard ramp. Dolls have nothing to do on it.
class ScateWoodTaker : public ActivityTaker {
 public:
  AUTHORED(ScateWoodTaker, ActivityTaker, controller);

 private:
  Ref<ScateWoodController> controller;
};

}  // namespace Location::SportClub
