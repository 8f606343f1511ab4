// The dance club's two plain places: the stage on which dolls are put to perform, and the photo zone where they pose.
// What a doll does on them is the state of their kind.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::DanceClub {

class StageTaker : public ActivityTaker {
 public:
  AUTHORED(StageTaker, ActivityTaker);
};

class PhotoZoneTaker : public ActivityTaker {
 public:
  AUTHORED(PhotoZoneTaker, ActivityTaker);
};

}  // namespace Location::DanceClub
