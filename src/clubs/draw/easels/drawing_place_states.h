// What a doll does on leaving any of the three easels: she steps off beside it and soon walks on.
#pragma once

#include "hub/items/states/doll_state.h"

namespace Location::DrawClub {

class DrawingPlaceBreakTakerState : public ATakerState {
 public:
  void Play(Ref<ActivityTaker> place) override;
};

}  // namespace Location::DrawClub
