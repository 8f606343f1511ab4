// A doll in the pools, on the duck, on the trampoline and at the gun.
#include "clubs/water/states/water_state.h"
#include "hub/items/states/state_factories.h"

namespace Location::WaterClub {
namespace {

using enum ActivityType;

// She stands in the water for a while, and keeps her lifebuoy.
class StandingPoolState : public AWaterTakerState {
 public:
  // A stop from outside also ends her stay: the base state stops first, then the indicator, and
  // last the place itself is broken off.
  void StopPlay() override {
    ATakerState::StopPlay();
    StopIndicator();
    Doll().BreakCurrentTaker();
  }

 protected:
  // The entry that both standing pools share; they differ in the animation cycle and in the water
  // state they set afterwards. What it locks and dims is undone by BackOnLand in the break state.
  void Wade(Ref<ActivityTaker> place, AnimationKind exercises) const {
    constexpr UseTimes kTimes{.wished = 10, .otherwise = 5};
    Movement().Rotate(Random::Float() > 0.5f);
    DrawAsUsual();
    Doll().SetIsOnTaker(true);
    // The list names what she may keep, not what she loses.
    DropItems({LIFE_BUOY});
    ShineOff();
    LockHeld(true);
    Cycle(exercises);
    UseKeepingOtherWish(place, kTimes);
    StopMoves();
  }
};

class WaterPoolTakerState : public StandingPoolState {
  void Play(Ref<ActivityTaker> place) override {
    Wade(place, TakerType::SHOWER);
    Water().OnWaterState();
  }
};

class AerobicPoolTakerState : public StandingPoolState {
  void Play(Ref<ActivityTaker> place) override {
    NoItems();
    Wade(place, ActionsTypes::WATER_AEROBIC);
    Water().OnAerobicState();
  }
};

// Serves both standing pools through the alias below, so OutOfAerobicState is also called for a
// doll who just stood in the plain pool.
class WaterPoolBreakTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker> place) override {
    // She forgets the pool here, so it must be told now: it turns its fountain off.
    place->BreakAction(&DollItem());
    Doll().ResetTaker();
    Water().OutOfAerobicState();
    // She is moved to the edge before BackOnLand, which has her idle and walk from wherever she
    // then is.
    PushOut(place);
    BackOnLand();
  }
};

using AerobicPoolBreakTakerState = WaterPoolBreakTakerState;

// She drifts until she is taken out.
class WaterLongPoolTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker> place) override {
    constexpr float kFloatHeight = 0.5f;
    const ActivityKinds floats = {LIFE_BUOY, SUB_BOARD, SERF_BOARD};
    // Checked before anything is changed, so a refused doll has not been paid and has dropped
    // nothing. With just a ball in hand, for example, none of the three kinds is found and she is
    // sent back.
    if (std::ranges::none_of(floats, [this](ActivityType kind) { return bool(Held(kind)); })) return Refuse(place);

    // Has to come before WishOff below, while the wish can still be compared with the place.
    PayIfWished(place);
    DropItems(floats);
    StopMoves();
    LockHeld(true);
    Movement().Rotate(true);
    Doll().SetIsOnTaker(true);
    ShineOff();
    WishOff();
    // Held() can be used without a check here: the test at the top found a float, and DropItems
    // was told to keep those kinds.
    if (Held()->activityType == LIFE_BUOY) {
      // In a buoy her body sinks by 0.5, on a board it is raised by 0.5. The break state takes
      // either shift back with BackSkeletonRootPosition.
      Doll().ChangeSkeletonRootPosition({0, -kFloatHeight});
      Water().OnWaterState();
      Looped(ActionsTypes::IN_POOL_MOVE);
    } else {
      Doll().ChangeSkeletonRootPosition({0, kFloatHeight});
      Looped(Held()->activityType, 1);
    }
    // The movement needs this pool's controller first, then a valid position, and then it may
    // start.
    Swim().Initialize(*place->Get<WaterLongPoolController>());
    Swim().CorrectPosition();
    Swim().StartMove();
  }

  void StopPlay() override {
    ATakerState::StopPlay();
    Swim().StopMove();
  }
};

class WaterLongPoolBreakTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker>) override {
    // The drifting ends before her position and state are put back, or it would go on moving her
    // on land.
    Swim().StopMove();
    Doll().BackSkeletonRootPosition();
    Doll().ResetTaker();
    Water().OutOfWaterState();
    // She walks off with the buoy if she has one; a board is not in the list and stays behind.
    DropItems({LIFE_BUOY});
    BackOnLand();
  }
};

// The ride itself moves her, and sets her down.
class LifeBuoyTakerState : public AWaterTakerState {
  // Her colliders and own movements are off so that they do not interfere with the ride. StopPlay
  // calls ColliderOn, while the trigger detection collider and the mask come back in BackOnLand,
  // through the break state.
  void Play(Ref<ActivityTaker>) override {
    StepOn();
    Doll().SetMaskInteraction(Masking::Outside);
    Doll().EnableMainCollider(false);
    Doll().EnableTriggerDetectionCollider(false);
    Doll().KillAllMovements();
  }

  void StopPlay() override {
    ATakerState::StopPlay();
    ColliderOn();
  }
};

class LifeBuoyBreakTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker>) override {
    Doll().ResetTaker();
    BackOnLand();
    // Comes last, for the spot where the ride has set her down.
    Movement().CorrectPosition();
  }
};

class WaterTrampolineTakerState : public TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    StopMoves();
    Cycle(TakerType::TRAMPOLINE_WATER);
    // A wished turn lasts 4, any other 3.
    UseFor(place, {.wished = 4, .otherwise = 3});
  }
};

class TrampolineWaterBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override { StandardBreak(Mood::Tired); }
};

// She only stands there: it is the player who aims.
class WaterGunTakerState : public TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    StopMoves();
    UseKeepingOtherWish(place, {.wished = 4, .otherwise = 3});
  }
};

class WaterGunBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override { StandardBreak(); }
};

// An obstacle never keeps her: she leaves it at once, is moved to its edge, and then the usual
// steps after leaving a place follow.
class ObstacleTakerState : public AWaterTakerState {
  void Play(Ref<ActivityTaker> place) override {
    Doll().LeaveTaker();
    PushOut(place);
    DollItem().AfterMoveFromTaker();
  }
};

class ObstacleBreakTakerState : public ATakerState {
  // Nothing to undo, since Play has already taken her off.
  void Play(Ref<ActivityTaker>) override {}
};

// Each line ties an entry state and its break state to one kind of place. LIFE_BUOY is here the
// ride she sits on; the item states use the same name for the buoy she holds.
PLACE_STATES(ObstacleTakerState, ObstacleBreakTakerState, OBSTACLE);
PLACE_STATES(WaterPoolTakerState, WaterPoolBreakTakerState, WATER_POOL);
PLACE_STATES(AerobicPoolTakerState, AerobicPoolBreakTakerState, AEROBIC_POOL);
PLACE_STATES(WaterLongPoolTakerState, WaterLongPoolBreakTakerState, WATER_LONG_POOL);
PLACE_STATES(LifeBuoyTakerState, LifeBuoyBreakTakerState, LIFE_BUOY);
PLACE_STATES(WaterTrampolineTakerState, TrampolineWaterBreakTakerState, TRAMPOLINE_WATER);
PLACE_STATES(WaterGunTakerState, WaterGunBreakTakerState, WATER_GUN);

}  // namespace
}  // namespace Location::WaterClub
