// What a doll does on the places that need nothing of any one club, and how she leaves them.
#include "hub/items/states/state_factories.h"
#include "hub/location/entry/entry_point_controller.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

using enum TakerType;

// --- The ways of leaving

class RestedBreak : public ATakerState {
  void Play(Ref<ActivityTaker>) override {
    StandardBreak();
    PropsOff();
  }
};

class TiredBreak : public ATakerState {
  void Play(Ref<ActivityTaker>) override {
    StandardBreak(Mood::Tired);
    PropsOff();
  }
};

// --- Seats

class SeatState : public TimedTakerState {
 protected:
  // False when she came by herself: she is then still on her way, and her wish is left alone.
  bool TakeSeat(TakerType seat, float seconds_alone) const {
    DropItems();
    ShineOff();
    StopMoves();
    if (!CameOnHerOwn()) {
      Sit(seat);
      return true;
    }
    DollItem().StartSitRoutine(seat);
    LeaveAfter(seconds_alone);
    return false;
  }
};

template <UseTimes kTimes>
class UprightSeatState : public SeatState {
  void Play(Ref<ActivityTaker> place) override {
    if (TakeSeat(CHAIR, kTimes.otherwise)) UseFor(place, kTimes);
  }
};

class PillowTakerState : public SeatState {
  void Play(Ref<ActivityTaker> place) override {
    if (TakeSeat(PILLOW, 7)) UseKeepingOtherWish(place, {4, 7});
  }
};

class LongueTakerState : public SeatState {
  void Play(Ref<ActivityTaker> place) override {
    Doll().BreakAllActivities();
    if (TakeSeat(LONGUE, 3)) UseKeepingOtherWish(place, {10, 3});
  }
};

// A seat leaves her props alone: she may be wearing something that it did not take from her.
class ChairBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override { StandardBreak(); }
};

using ChairTakerState = UprightSeatState<{10, 7}>;
using ArmchairTakerState = UprightSeatState<{4, 7}>;
using ArmchairBreakTakerState = ChairBreakTakerState;
using PillowBreakTakerState = ChairBreakTakerState;
using LongueBreakTakerState = ChairBreakTakerState;

PLACE_STATES(ChairTakerState, ChairBreakTakerState, CHAIR, RECEPTION_CHAIR);
PLACE_STATES(ArmchairTakerState, ArmchairBreakTakerState, ARMCHAIR);
PLACE_STATES(PillowTakerState, PillowBreakTakerState, PILLOW);
PLACE_STATES(LongueTakerState, LongueBreakTakerState, LONGUE);

// --- Places where she stands and shows off

enum class Show { OneAtRandom, AllInTurn };

template <Show kShow, UseTimes kTimes>
class ShowState : public TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Cycle(place->takerType);
    UseFor(place, kTimes);
    if (kShow == Show::OneAtRandom) StopMoves();
  }
};

using StageTakerState = ShowState<Show::OneAtRandom, {10, 5}>;
using ShowerTakerState = ShowState<Show::OneAtRandom, {10, 5}>;
using PhotoZoneTakerState = ShowState<Show::AllInTurn, {15, 7}>;
// Her make-up is heard: the mirror has no sound of its own, and the powder's is the nearest.
class MirrorTakerState : public TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Cycle(place->takerType);
    UseFor(place, {4, 3});
    LocationSounds::PlayActivitySound(ActivityType::POWDER);
  }
};
using ShowerBreakTakerState = ChairBreakTakerState;
using PhotoZoneBreakTakerState = ChairBreakTakerState;
using MirrorBreakTakerState = ChairBreakTakerState;

class StageBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker>) override { StandardBreak(Mood::Tired); }
};

PLACE_STATES(StageTakerState, StageBreakTakerState, STAGE);
PLACE_STATES(ShowerTakerState, ShowerBreakTakerState, SHOWER);
PLACE_STATES(PhotoZoneTakerState, PhotoZoneBreakTakerState, PHOTO_ZONE_DANCE);
PLACE_STATES(MirrorTakerState, MirrorBreakTakerState, MIRROR);

// --- Instruments, which she plays until she is lifted off

class InstrumentState : public TimedTakerState {
  void Play(Ref<ActivityTaker> place) override {
    StepOn();
    Props(place);
    Looped(place->takerType);
    WishOff();
    StopMoves();
  }
};

using Drums1TakerState = InstrumentState;
using Drums2TakerState = InstrumentState;
using PianoTakerState = InstrumentState;
using Drums1BreakTakerState = TiredBreak;
using Drums2BreakTakerState = TiredBreak;
using PianoBreakTakerState = RestedBreak;

PLACE_STATES(Drums1TakerState, Drums1BreakTakerState, DRUMS1);
PLACE_STATES(Drums2TakerState, Drums2BreakTakerState, DRUMS2);
PLACE_STATES(PianoTakerState, PianoBreakTakerState, PIANO);

// --- The way into a game

class EntryPointTakerState : public ATakerState {
  // She must be found by a finger whatever covers the room meanwhile.
  static constexpr int kAboveEverything = 300;

  void Play(Ref<ActivityTaker> place) override {
    const auto entry = place->Get<EntryPointController>();
    NoItems();
    DropItems();
    StopMoves();
    StopIndicator();
    WishOff();
    ShineOff();
    DollItem().ChangeHitPriority(kAboveEverything);
    // The mat has no sound of its own: she is heard stepping onto it.
    LocationSounds::PlayActionSound(ActionsTypes::DOLL_PUT_ON);
    if (entry->position == PersonagePosition::SIT) {
      Sit(CHAIR);
    } else {
      Stand();
      OnceThenIdle(ActionsTypes::WELCOME, Random::Int(0, 2));
    }
    entry->Entry(personageController);
  }
};

class EntryPointBreakTakerState : public ATakerState {
  void Play(Ref<ActivityTaker> place) override {
    ItemsAgain();
    Release();
    DollItem().BackHitPriority();
    place->Get<EntryPointController>()->Exit();
  }
};

PLACE_STATES(EntryPointTakerState, EntryPointBreakTakerState, ENTRY_POINT);

}  // namespace
}  // namespace Location
