// What a doll does on being dropped on a game place, and on leaving one. The place runs the game in between.
#pragma once

#include "clubs/shared/game_place.h"
#include "hub/items/states/doll_state.h"

namespace Location {

class GamePlaceTakerState : public ATakerState {
 public:
  void StopPlay() override;

 protected:
  // She takes a spot, stands there quietly and keeps only the game's gear.
  Ref<GamePlace> Join(Ref<ActivityTaker> place) const;
};

// She joins, and the place starts its game once it has players enough. Meanwhile she plays with the gear named, if
// any.
template <ActivityType... kGear>
class StartingGameTakerState : public GamePlaceTakerState {
 public:
  void Play(Ref<ActivityTaker> place) override {
    const Ref<GamePlace> game = Join(place);
    WishTimersOff();
    HideCloud();
    (Looped(kGear), ...);
    game->StartGame();
  }
};

// She stays where she is, and soon walks on.
class GamePlaceBreakTakerState : public ATakerState {
 public:
  void Play(Ref<ActivityTaker>) override;

 protected:
  virtual void WalkAway() const { WalkAfter(2, 4); }
};

}  // namespace Location
