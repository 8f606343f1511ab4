// The three trampolines. The small and the big one creak while a doll bounces, and the big one shakes its pillows.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/activity_taker.h"

namespace Location::SportClub {

class TrampolinePillowController;

class TrampolineSmallController : public Component {
 public:
  AUTHORED(TrampolineSmallController, Component, distanceSoundVolumeController);

  virtual void SetBouncing(bool bouncing);

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _creak;
};

class TrampolineBigController : public TrampolineSmallController {
 public:
  AUTHORED(TrampolineBigController, TrampolineSmallController, pillows);

  void SetBouncing(bool bouncing) override;
  void StartPillows();
  void StopPillows() { pillowsRoutine.Stop(); }

 private:
  Routine BouncePillows();

  std::vector<Ref<TrampolinePillowController>> pillows;
  RoutineHandle pillowsRoutine;
};

class TrampolineTaker : public ActivityTaker {
 public:
  AUTHORED(TrampolineTaker, ActivityTaker);
};

class TrampolineBlueTaker : public ActivityTaker {
 public:
  AUTHORED(TrampolineBlueTaker, ActivityTaker);
};

}  // namespace Location::SportClub
