// Which state, and which break state, serves each kind of item and place. Whoever writes a pair registers it, beside
// the classes and in any folder:
//
//   ITEM_STATES(HoopActivityState, HoopBreakActivityState, HOOP);
//   PLACE_STATES(BikeTakerState, BikeBreakTakerState, BLUE_BIKE, PINK_BIKE);
#pragma once

#include "hub/items/states/doll_state.h"

namespace Location {

template <class Kind, class State>
class StateFactory {
 public:
  // A maker may choose between classes by what the doll holds.
  using Maker = Owned<State> (*)(Ref<PersonageController>);

  template <class Class>
  static Owned<State> Make(Ref<PersonageController> doll) {
    Owned<State> state = MakeOwned<Class>();
    state->personageController = doll;
    return state;
  }

  static bool Register(std::initializer_list<Kind> kinds, Maker action, Maker breakAction) {
    for (const Kind kind : kinds) {
      if (!Table().emplace(kind, Makers{action, breakAction}).second) Log::Error("{} has two states", kind);
    }
    return true;
  }

  static std::vector<Kind> RegisteredKinds() {
    std::vector<Kind> kinds;
    for (const auto& [kind, makers] : Table()) kinds.push_back(kind);
    return kinds;
  }

 protected:
  struct Makers {
    Maker action, breakAction;
  };

  static std::map<Kind, Makers>& Table() {
    static std::map<Kind, Makers> table;
    return table;
  }
};

// A kind with no states of its own is held like a BACKGROUND_ITEM.
class PersonageActivitiesSatesController : public StateFactory<ActivityType, AActivityState> {
 public:
  static Owned<AActivityState> GetCurrentActionState(ActivityType activityType, Ref<PersonageController> doll) {
    return MakersOf(activityType).action(doll);
  }
  static Owned<AActivityState> GetCurrentBreakActionState(ActivityType activityType, Ref<PersonageController> doll) {
    return MakersOf(activityType).breakAction(doll);
  }

 private:
  static const Makers& MakersOf(ActivityType kind) {
    return Table().at(Table().contains(kind) ? kind : ActivityType::BACKGROUND_ITEM);
  }
};

// A kind with no states gives none, and must not accept dolls: nothing would take one off again.
class PersonageTakersStateController : public StateFactory<TakerType, ATakerState> {
 public:
  static Owned<ATakerState> GetCurrentActionState(TakerType takerType, Ref<PersonageController> doll) {
    return Table().contains(takerType) ? Table().at(takerType).action(doll) : nullptr;
  }
  static Owned<ATakerState> GetCurrentBreakActionState(TakerType takerType, Ref<PersonageController> doll) {
    return Table().contains(takerType) ? Table().at(takerType).breakAction(doll) : nullptr;
  }
};

}  // namespace Location

#define HUB_REGISTER_STATES(Factory, Kind, State, BreakState, ...)                              \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kStates) = [] {                              \
    using enum Kind;                                                                            \
    return Factory::Register({__VA_ARGS__}, &Factory::Make<State>, &Factory::Make<BreakState>); \
  }()
#define ITEM_STATES(...) \
  HUB_REGISTER_STATES(::Location::PersonageActivitiesSatesController, ::ActivityType, __VA_ARGS__)
#define PLACE_STATES(...) HUB_REGISTER_STATES(::Location::PersonageTakersStateController, ::TakerType, __VA_ARGS__)
