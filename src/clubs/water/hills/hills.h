// The places from which a doll with a lifebuoy gets into the water: the hills, and the points on the bridge.
#pragma once

#include "clubs/water/hills/elevator_controller.h"
#include "clubs/water/items/floats.h"
#include "engine/render/particles/particles.h"
#include "media/audio/audio_handler.h"

namespace Location {
class DistanceSoundVolumeController;
}

namespace Location::WaterClub {

// A hill as a whole. Its children "LeftHill" and "RightHill" are its two slides.
class HillsController : public APushedObjectController {
 public:
  AUTHORED(HillsController, APushedObjectController, lifeBuoyStackController, distanceSoundVolumeController);

  void PlayLifeBuoyHint() { lifeBuoyStackController->PlayHint(); }

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  Ref<LifeBuoyStackController> lifeBuoyStackController;
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without one it is silent
  AudioHandler _waterfall;
};

// One slide.
class HillController : public Component {
 public:
  AUTHORED(HillController, Component, elevatorController, pool, positionOnHill, pathHolder, particles);

  void PlayParticle(size_t index);
  std::vector<Vec3> Path() const;

  Ref<ElevatorController> elevatorController;
  Ref<ActivityTaker> pool;
  Ref<Node> positionOnHill;

 private:
  Ref<Node> pathHolder;  // its children are the points
  std::vector<Ref<Particles>> particles;
};

class HillTaker : public ActivityTaker {
 public:
  AUTHORED(HillTaker, ActivityTaker);

  // The ride frees it: when one doll lands, the next may already be in the lift.
  void BreakAction(Ref<Activity>) override {}
};

class BridgeJumpPlaceController : public APushedObjectController {
 public:
  AUTHORED(BridgeJumpPlaceController, APushedObjectController, longPollTaker, toUpJump);

  Ref<ActivityTaker> Pool() const { return longPollTaker; }
  bool ToUpJump() const { return toUpJump; }  // to the right

 private:
  Ref<ActivityTaker> longPollTaker;
  bool toUpJump = false;
};

class BridgePointTaker : public ActivityTaker {
 public:
  AUTHORED(BridgePointTaker, ActivityTaker);
};

}  // namespace Location::WaterClub
