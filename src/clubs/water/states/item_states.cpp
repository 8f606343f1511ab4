// A doll with a lifebuoy, a board or a ball. She keeps each until it is taken from her, or her game is over.
#include "clubs/shared/game_place.h"
#include "clubs/water/pools/doll_in_water.h"
#include "hub/items/states/state_factories.h"

namespace Location::WaterClub {
namespace {

class LifeBuoyActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    // Being handed the buoy answers a wish for it and also a wish for the hill. With some other
    // wish still open, that wish and its cloud stay as they are.
    if (IsWished(item) || Wishes().IsItWishedActivity(WishType::WANT_HILL)) {
      WishLater();
    } else {
      Wishes().StopResetWish();
      if (Wishes().IsHasNoWish()) HideCloud();  // the one in which she asked for it
    }
    item->ChangeHitPriority(kAboveHerOwn);
    StopMoves();
    // Stays set as long as she has the buoy; LifeBuoyBreakActivityState clears it.
    Doll().isNeedLifeBuoy = true;
    Props(item);
    Idle();
    // On a place she must stay where she is, so the walk is planned just for a doll on open
    // ground.
    if (!Doll().IsOnTaker()) WalkAfter(0, 2);
    // If she gets the buoy while already in the pool, the water state has to be entered again,
    // with the same call that WaterPoolTakerState makes on her way in.
    if (OnPlace(TakerType::WATER_POOL)) Doll().Get<PersonageOnWaterController>()->OnWaterState();
  }
};

class SwimBoardActivityState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    if (IsWished(item)) {
      Doll().AddResources();
      WishOff();
    }
    HideCloud();
    WishTimersOff();
    item->ChangeHitPriority(kAboveHerOwn);
    StopMoves();
    Props(item);
    // The loop is picked by the item's own kind, which lets SUB_BOARD and SERF_BOARD share this
    // state.
    Looped(item->activityType);
  }
};

class SwimBoardBreakActivityState : public AActivityState {
 protected:
  // Protected, not private, because LifeBuoyBreakActivityState runs it as its second step.
  void Play(Ref<MovableActivity> item) override {
    item->BackHitPriority();
    PropsOff();
    Animation().ResetLastIdleAnimation();
    if (!WalkOnOrIdle() && !Doll().IsOnTaker() && !Doll().IsOnDraging()) WalkAfter(3, 4);
  }
};

class LifeBuoyBreakActivityState : public SwimBoardBreakActivityState {
  void Play(Ref<MovableActivity> item) override {
    // Cleared first, so that the walking on in the base step already sees a doll without the need.
    Doll().isNeedLifeBuoy = false;
    SwimBoardBreakActivityState::Play(item);
  }
};

// Handed the ball on its game's place, she starts the game.
template <TakerType kPlace>
class BallState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    HideCloud();
    WishTimersOff();
    BackgroundOn();
    item->ChangeHitPriority(kAboveHerOwn);
    // OnPlace gives nothing when she stands elsewhere. Then the game does not start, and she
    // leaves whatever place she is on and idles with the ball.
    if (const Ref<ActivityTaker> place = OnPlace(kPlace)) return place->Get<GamePlace>()->StartGame();
    LeavePlace();
    StopMoves();
    Idle();
  }
};

class BallBreakState : public AActivityState {
  void Play(Ref<MovableActivity> item) override {
    BackgroundOff();
    item->BackHitPriority();
    CancelTimer();
    WishLater();
    // On a place, or once WalkOnOrIdle has settled what she does next, neither the walk nor
    // isCanWish is touched here.
    if (Doll().IsOnTaker() || WalkOnOrIdle()) return;
    WalkAfter(3, 4);
    Wishes().isCanWish = true;
  }
};

using WaterBallActivityState = BallState<TakerType::WATER_BALL_PLACE>;
using VolleyBallActivityState = BallState<TakerType::VOLLEY_BALL_PLACE>;
using WaterBallBreakActivityState = BallBreakState;
using VolleyBallBreakActivityState = BallBreakState;

ITEM_STATES(LifeBuoyActivityState, LifeBuoyBreakActivityState, LIFE_BUOY);
ITEM_STATES(SwimBoardActivityState, SwimBoardBreakActivityState, SUB_BOARD, SERF_BOARD);
ITEM_STATES(WaterBallActivityState, WaterBallBreakActivityState, WATER_BALL);
ITEM_STATES(VolleyBallActivityState, VolleyBallBreakActivityState, VOLLEY_BALL);

}  // namespace
}  // namespace Location::WaterClub
