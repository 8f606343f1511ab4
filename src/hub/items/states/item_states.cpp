// What a doll does with the items that need nothing of any one club, and how she stops.
#include "hub/items/states/state_factories.h"

namespace Location {
namespace {

using enum ActivityType;

// --- The ways of stopping

// She stays where she is until the player moves her.
class PutDownBreak : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    PutDown();
    WishLater();
    Idle();
  }
};

// She stands still where she is, whatever had set her going meanwhile, until the player moves her.
class StandStillBreak : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    StopMoves();
    PutDown();
    WishLater();
    Idle();
  }
};

// She walks on after 2 to 4 seconds, unless she sits.
class WalkOffBreak : public AActivityState {
 public:
  void Play(Ref<MovableActivity>) override {
    PutDown();
    WishLater();
    Idle();
    if (Doll().currentPosition == PersonagePosition::STAY) WalkAfter(2, 4);
  }
};

// She idles again as one with empty hands.
class WalkOffEmptyHandedBreak : public WalkOffBreak {
  void Play(Ref<MovableActivity> item) override {
    BackgroundOff();
    WalkOffBreak::Play(item);
  }
};

// --- Whatever she only carries

class BackgroundItemActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOn();
    ColliderOn();
    StopMoves();
    Idle();
    BreakAfter(3);
  }
};

class BackgroundItemBreakActionState : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    BackgroundOff();
    ColliderOn();
    CancelTimer();
    StopMoves();
    Idle();
  }
};

ITEM_STATES(BackgroundItemActivityState, BackgroundItemBreakActionState, BACKGROUND_ITEM);

// --- Food and drink

class RefreshmentState : public TimedActivityState {
 protected:
  // Which of the seated animations fits her seat.
  int SeatIndex() const { return OnPlace(TakerType::PILLOW) ? 2 : OnPlace(TakerType::LONGUE) ? 1 : 0; }
};

class DrinkActivityState : public RefreshmentState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    DropItems({DRINK_COCTAIL, EMPTY_GLASS, DRINK_CUPS, DRINK_SODA, DRINK_PACKS, DRINK_FRESH});
    Props(item);
    const ActivityType kind = item->activityType;
    Looped(kind == DRINK_FRESH                         ? kind
           : kind == DRINK_SODA || kind == EMPTY_GLASS ? DRINK_SODA
                                                       : DRINK_COCTAIL,
           SeatIndex());
    UseFor(item, {10, 3});
  }
};

class FoodActivityState : public RefreshmentState {
  void Play(Ref<MovableActivity> item) override {
    StopMoves();
    DropItems({FOOD, BLENDER_FRUITS});
    Props(item);
    OnceThenIdle(FOOD, SeatIndex());
    UseFor(item, {AnimationSeconds(), AnimationSeconds()});
  }
};

using DrinkBreakActivityState = PutDownBreak;

// Food is no prop, so a buoy or bowling shoes that she wears meanwhile stay on.
class FoodBreakActivityState : public AActivityState {
  void Play(Ref<MovableActivity>) override {
    ColliderOn();
    CancelTimer();
    WishLater();
    Idle();
  }
};

ITEM_STATES(DrinkActivityState, DrinkBreakActivityState, DRINK_COCTAIL, EMPTY_GLASS, DRINK_CUPS, DRINK_SODA,
            DRINK_PACKS, DRINK_FRESH);
ITEM_STATES(FoodActivityState, FoodBreakActivityState, FOOD, BLENDER_FRUITS);

// --- One animation for a while, with the item as a prop

enum class Where { AnySeat, OnHerFeet };

template <Where kWhere, UseTimes kTimes>
class PastimeState : public TimedActivityState {
  void Play(Ref<MovableActivity> item) override {
    if (kWhere == Where::OnHerFeet) LeavePlace();
    StopMoves();
    Props(item);
    Looped(item->activityType);
    UseFor(item, kTimes);
  }
};

using BookActivityState = PastimeState<Where::AnySeat, {15, 3}>;
using PopcornActivityState = PastimeState<Where::AnySeat, {10, 6}>;
using PhoneActivityState = PastimeState<Where::AnySeat, {10.3f, 5.16f}>;
using PowderActivityState = PastimeState<Where::OnHerFeet, {10.3f, 5.16f}>;
using RewardActivityState = PastimeState<Where::OnHerFeet, {10, 3}>;
using IceCreamActivityState = PastimeState<Where::OnHerFeet, {10, 3}>;
using IceCreamBreakActivityState = StandStillBreak;
using BookBreakActivityState = PutDownBreak;
using RewardBreakActivityState = PutDownBreak;
using PopcornBreakActivityState = WalkOffEmptyHandedBreak;
using PhoneBreakActivityState = PutDownAndWalkOnBreak;
using PowderBreakActivityState = PutDownAndWalkOnBreak;

ITEM_STATES(BookActivityState, BookBreakActivityState, BOOK);
ITEM_STATES(PopcornActivityState, PopcornBreakActivityState, POPCORN);
ITEM_STATES(PhoneActivityState, PhoneBreakActivityState, PHONE);
ITEM_STATES(PowderActivityState, PowderBreakActivityState, POWDER);
ITEM_STATES(IceCreamActivityState, IceCreamBreakActivityState, ICE_CREAM);
ITEM_STATES(RewardActivityState, RewardBreakActivityState, REWARD);

class MeterActivityState : public TimedActivityState {
  void Play(Ref<MovableActivity> item) override {
    LeavePlace();
    StopMoves();
    Props(item);
    Once(METER);
    UseFor(item, {6.6f, 6.6f});
  }
};

using MeterBreakActivityState = PutDownAndWalkOnBreak;

ITEM_STATES(MeterActivityState, MeterBreakActivityState, METER);

// --- Instruments, which she plays until they are taken from her

class GuitarActivityState : public TimedActivityState {
  void Play(Ref<MovableActivity> item) override {
    LeavePlace();
    StopMoves();
    Props(item);
    Looped(item->activityType);
    WishOff();
  }
};

using TrumpetActivityState = GuitarActivityState;
using GuitarBreakActivityState = WalkOffBreak;

// She shows her shine again, as on stepping off a place.
class TrumpetBreakActivityState : public WalkOffBreak {
  void Play(Ref<MovableActivity> item) override {
    ShineOn();
    WalkOffBreak::Play(item);
  }
};

ITEM_STATES(GuitarActivityState, GuitarBreakActivityState, DUVO_GUITAR, RS_GUITAR, RS_GUITAR1);
ITEM_STATES(TrumpetActivityState, TrumpetBreakActivityState, RS_TRUBA);

}  // namespace
}  // namespace Location
