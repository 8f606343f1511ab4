// A cushion on the beach that a doll sits on. Unlike a chair, it takes her without a sound.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::WaterClub {

class PillowTaker : public ActivityTaker {
 public:
  AUTHORED(PillowTaker, ActivityTaker);
};

}  // namespace Location::WaterClub
