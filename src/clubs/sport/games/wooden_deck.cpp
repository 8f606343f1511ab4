/*
 * Lets a doll do tricks on the gear she brought, with a looping sound, until the ride ends.
 * PlayGame starts the sound and the trick cycle without awaiting either, so they go on while it
 * waits or after it has returned.
 */
#include "clubs/sport/games/wooden_deck.h"

#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(WoodenDeckPlaceController);
REGISTER(WoodenSportInventarController);
REGISTER(WoodenDeckPlaceTaker);

namespace {

constexpr float kRideSeconds = 6, kWishSeconds = 13;
const std::vector<int> kTricks = {2, 3, 4};

}  // namespace

void WoodenDeckPlaceController::StartGame() {
  if (TargetPlayer()) Play(PlayGame(TargetPlayer()));
}

Routine WoodenDeckPlaceController::PlayGame(Doll rider) {
  Activate(false);
  const Ref<Activity> ride = GearOf(rider);
  if (!ride) co_return;
  // The ride's break state stops this sound.
  rider->currentActivitySound = LocationSounds::PlayActivitySound(ride->activityType, 0, true);
  rider->AnimationController()->PropsCycleAnimationByIndexes(ride->activityType, kTricks, PersonagePosition::STAY);
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, false);
  if (isWishedActivity) co_return;  // she rides until the bar is full
  // Only an unwished ride gets here; it lasts 6 s and then ends itself through FinalActions.
  co_await Seconds(kRideSeconds);
  FinalActions();
}

}  // namespace Location::SportClub
