// The steps that the water club's place states share.
#pragma once

#include "clubs/water/pools/doll_in_water.h"
#include "hub/items/states/doll_state.h"

namespace Location::WaterClub {

class AWaterTakerState : public ATakerState {
 protected:
  PersonageOnWaterController& Water() const { return *Doll().Get<PersonageOnWaterController>(); }
  PersonageLongPoolActionController& Swim() const { return *Doll().Get<PersonageLongPoolActionController>(); }

  // So that her float cannot be pulled off her in the water.
  void LockHeld(bool locked) const;
  // Her own layer and order, and no mask.
  void DrawAsUsual() const;
  void PushOut(Ref<ActivityTaker> place) const;
  // Takes her off the place again, and has her ask for a lifebuoy.
  void Refuse(Ref<ActivityTaker> place) const;
  void PayIfWished(Ref<ActivityTaker> place) const;
  // She leaves a pool or a hill and the water from there.
  void SetInPool(Ref<ActivityTaker> from, Ref<ActivityTaker> pool) const;
  // What every break ends with: she is back on the promenade, and soon walks on.
  void BackOnLand() const;
};

}  // namespace Location::WaterClub
