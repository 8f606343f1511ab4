// What a doll does on leaving any of the three easels, where she steps off beside it and soon walks on, and on
// putting down any of their tools.
#pragma once

#include "hub/items/states/doll_state.h"

namespace Location::DrawClub {

class DrawingPlaceBreakTakerState : public ATakerState {
 public:
  void Play(Ref<ActivityTaker> place) override;
};

class ToolBreakActivityState : public AActivityState {
 public:
  void Play(Ref<MovableActivity> tool) override;
};

}  // namespace Location::DrawClub
