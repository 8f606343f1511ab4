// The studio's projector: a switch lights its beam and picture, and each disc put in its slot shows the next picture
// of its list, round and round. In winter the list is the season's own.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location::DanceClub {

class ProjectorController : public Component {
 public:
  AUTHORED(ProjectorController, Component, shine, imageOnTV, imageChanged, listPictures);

  void SetOn();
  void SetOff();
  // With no pictures the picture stays as it is.
  void ChangeImage();
  // The next change goes on from the same place in the new list, or from its start when that is past its end.
  void SetEventSprite(std::vector<Asset<Picture>> sprites);
  int PictureIndex() const { return pictureIndex; }

 private:
  Ref<Sprite> shine;
  Ref<Node> imageOnTV;
  Ref<Sprite> imageChanged;
  std::vector<Asset<Picture>> listPictures;
  int pictureIndex = 0;  // the next to show
};

class ProjectorActivity : public StationaryActivity {
 public:
  AUTHORED(ProjectorActivity, StationaryActivity, distanceSoundVolumeController, projectorController);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

 private:
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Ref<ProjectorController> projectorController;
  NearbyLoop _whirr;
};

// Takes a disc only for a moment.
class ProjectorTaker : public ActivityTaker {
 public:
  AUTHORED(ProjectorTaker, ActivityTaker, projectorController);

  void Action(Ref<Activity> target) override;

 private:
  Ref<ProjectorController> projectorController;
};

class ProjectorDiscActivity : public MovableActivity {
 public:
  AUTHORED(ProjectorDiscActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DanceClub
