// The photo zone's backdrops, and the switch that changes its wall and floor. Dolls pose on its PhotoZoneTaker.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"

namespace Location::DanceClub {

// The backdrops are pictures numbered from 0 under these names; after the last comes the zone's own.
class PhotoZoneController : public Component {
 public:
  AUTHORED(PhotoZoneController, Component, defauldWall, defaultFloor, wallSpriteRenderer, floorSpriteRenderer);

  static constexpr std::string_view wallPath = "PhotoZoneImages/Walls/", floorPath = "PhotoZoneImages/Floors/";

  void ChangeImage();
  int CurrentImageIndex() const { return currentImageIndex; }

 private:
  Asset<Picture> defauldWall, defaultFloor;
  Ref<Sprite> wallSpriteRenderer, floorSpriteRenderer;
  int currentImageIndex = 0;
};

class PhotoZoneActivity : public StationaryActivity {
 public:
  AUTHORED(PhotoZoneActivity, StationaryActivity, photoZoneController);

  void Action(Ref<ActivityTaker>) override;

 private:
  Ref<PhotoZoneController> photoZoneController;
};

}  // namespace Location::DanceClub
