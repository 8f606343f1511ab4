/*
 * Plays the armchair's sound when the thing set on the place is a doll, and leaves all else to the
 * base class.
 */
#include "clubs/draw/easels/drawing_place_taker.h"

#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(DrawingPlaceTaker);

void DrawingPlaceTaker::Action(Ref<Activity> item) {
  GamePlaceTaker::Action(item);
  if (item->activityType == ActivityType::PERSONAGE) LocationSounds::PlayTakerSound(TakerType::ARMCHAIR);
}

}  // namespace Location::DrawClub
