// The inflatable trampoline, which gives and creaks under a doll.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "engine/animation/clips/clip_player.h"
#include "hub/items/activity_taker.h"

namespace Location::WaterClub {

// Callers need one call to start and one to stop, as the animation and the sound are never
// switched separately here.
class WaterTrampolineController : public Component {
 public:
  AUTHORED(WaterTrampolineController, Component, _animator, distanceSoundVolumeController);

  void StartAnimation();
  void StopAnimation();

 private:
  Ref<ClipPlayer> _animator;
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  // Kept as a member because the loop begun in StartAnimation must still be at hand for
  // StopAnimation.
  NearbyLoop _creak;
};

// Action ignores what it is given, so whatever the taker accepts sets the trampoline going.
class TrampolineWaterTaker : public ActivityTaker {
 public:
  AUTHORED(TrampolineWaterTaker, ActivityTaker);

  void Action(Ref<Activity>) override { Get<WaterTrampolineController>()->StartAnimation(); }
  void BreakAction(Ref<Activity> target) override;
};

}  // namespace Location::WaterClub
