// What the water club adds to a doll: her look in the water, and her swim along the long pool.
#pragma once

#include "clubs/water/pools/long_pool.h"
#include "engine/render/particles/particles.h"
#include "toolkit/components/skeleton_leg_opacity.h"

namespace Location::WaterClub {

class PersonageOnWaterController : public Component {
 public:
  AUTHORED(PersonageOnWaterController, Component, skeletonOpacity, waterRingsParticle, waterFoamParticle, waterMask);

  // Her legs show through the water, and rings spread from her waist.
  void OnWaterState();
  void OutOfWaterState();
  // The same, churning up foam.
  void OnAerobicState();
  void OutOfAerobicState();

 private:
  Ref<SkeletonLegOpacity> skeletonOpacity;
  Ref<Particles> waterRingsParticle, waterFoamParticle;
  Ref<Node> waterMask;  // the patch of water that hides her hips
};

// Takes her behind and before the scenery, and on a board has her duck under what is in the way.
class PersonageLongPoolActionController : public ALongPoolObject {
 public:
  AUTHORED(PersonageLongPoolActionController, ALongPoolObject);

 private:
  void OnInitialization() override;
  void OnWayPointChange(int point) override;
  void OnMoveRestarted() override;
  void ChangeAnimation(int index);

  Ref<Activity> targetActivity;  // her float
};

}  // namespace Location::WaterClub
