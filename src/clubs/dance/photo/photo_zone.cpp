/*
 * Steps the wall and floor together through numbered pictures, loading a pair by its index at each
 * tap of the switch.
 */
#include "clubs/dance/photo/photo_zone.h"

#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(PhotoZoneController);
REGISTER(PhotoZoneActivity);

void PhotoZoneController::ChangeImage() {
  const Asset<Picture> wall = Catalog::Load<Picture>(fmt::format("{}{}", wallPath, currentImageIndex));
  const Asset<Picture> floor = Catalog::Load<Picture>(fmt::format("{}{}", floorPath, currentImageIndex));
  if (!wall || !floor) currentImageIndex = 0;
  // Wall and floor fall back separately: if only the floor picture is missing, the wall still
  // shows its own.
  wallSpriteRenderer->picture = wall ? wall : defauldWall;
  floorSpriteRenderer->picture = floor ? floor : defaultFloor;
  ++currentImageIndex;
}

void PhotoZoneActivity::Action(Ref<ActivityTaker>) {
  isActive = false;  // every tap acts
  photoZoneController->ChangeImage();
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_ON, 1);
}

}  // namespace Location::DanceClub
