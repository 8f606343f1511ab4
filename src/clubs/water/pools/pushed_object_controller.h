// A place that may refuse a doll or see her off, and the points beside it where she then lands.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location::WaterClub {

class APushedObjectController : public Component {
 public:
  AUTHORED(APushedObjectController, Component, posesExtremePosition);

  // The earliest of the nearest; zero when it has none.
  Vec3 GetNearestColliderPoint(Ref<Node> position) const;
  void PushOut(Ref<Node> pushedObject) const;

 private:
  std::vector<Ref<Node>> posesExtremePosition;
};

class AerobicPoolController : public APushedObjectController {
 public:
  AUTHORED(AerobicPoolController, APushedObjectController);
};

class WaterPoolController : public APushedObjectController {
 public:
  AUTHORED(WaterPoolController, APushedObjectController);
};

class ObstacleController : public APushedObjectController {
 public:
  AUTHORED(ObstacleController, APushedObjectController);
};

// A place only in order to push dolls off it, to a point of the ObstacleController on its node.
class ObstacleTaker : public ActivityTaker {
 public:
  AUTHORED(ObstacleTaker, ActivityTaker);

  void BreakAction(Ref<Activity>) override {}
};

}  // namespace Location::WaterClub
