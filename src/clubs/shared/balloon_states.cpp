// A doll with a balloon on its rope. She keeps it until it is taken from her.
#include "hub/items/states/state_factories.h"

namespace Location {
namespace {

class BaloonRopeActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    if (IsWished(item)) Doll().AddResources();
    WishOff();
    BackgroundOn();
    ColliderOn();
    StopMoves();
    Idle();
  }
};

class BaloonRopeBreakActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    ColliderOn();
    CancelTimer();
    Idle();
    WalkAfter(3, 4);
  }
};

ITEM_STATES(BaloonRopeActivityState, BaloonRopeBreakActivityState, BALOON_ROPE);

}  // namespace
}  // namespace Location
