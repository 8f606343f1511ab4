// The fixed things of a club that answer a tap: switches, doors, speakers and the television, with the small
// components that scenes bind to switches.
#pragma once

#include "engine/render/picture.h"
#include "hub/items/activity.h"
#include "media/audio/audio_handler.h"

namespace engine {
class ClipPlayer;
class Particles;
class Sprite;
}  // namespace engine

namespace Location {

class ItemPosition;

// A switch whose effects are bound in the scene.
class TapableActivity : public StationaryActivity {
 public:
  AUTHORED(TapableActivity, StationaryActivity, OnState, OffState);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

  Event<> OnState, OffState;
};

// One of two pictures of a door, which hands over to the other when tapped.
class DoorActivity : public StationaryActivity {
 public:
  AUTHORED(DoorActivity, StationaryActivity, changeDoor, isClosedDoors, idSoundType);

  void Action(Ref<ActivityTaker>) override;

 protected:
  virtual void EnableContents(bool enable) = 0;

  Ref<Node> changeDoor;
  bool isClosedDoors = false;  // a tap on this one lays the contents open
  int idSoundType = 0;
};

class SimpleDoorActivity : public DoorActivity {
 public:
  AUTHORED(SimpleDoorActivity, DoorActivity, objectsIn);

 private:
  void EnableContents(bool enable) override;

  std::vector<Ref<Collider>> objectsIn;
};

// Its contents are whatever is in these slots at the time.
class ShelfDoorActivity : public DoorActivity {
 public:
  AUTHORED(ShelfDoorActivity, DoorActivity, objectsIn);

 private:
  void EnableContents(bool enable) override;

  std::vector<Ref<ItemPosition>> objectsIn;
};

// Plays one of the speakers' tunes. Its node needs a PlayableSound and a SpeakersSound.
class SpeakerActivity : public StationaryActivity {
 public:
  AUTHORED(SpeakerActivity, StationaryActivity, animators, particles, idSoundType);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

 protected:
  virtual void ShowPlaying(bool playing);

  std::vector<Ref<Component>> animators;  // enabled while it plays
  std::vector<Ref<Particles>> particles;
  int idSoundType = 0;

 private:
  AudioHandler _tune;  // its own, whatever else plays the same
};

class StageActivity : public SpeakerActivity {
 public:
  AUTHORED(StageActivity, SpeakerActivity, speakers, rays);

  StageActivity() { idSoundType = 1; }

 private:
  void ShowPlaying(bool playing) override;

  std::vector<Ref<ClipPlayer>> speakers;
  Ref<Node> rays;
};

// A slide show that goes on from where it was switched off.
class TVController : public Component {
 public:
  AUTHORED(TVController, Component, TVPicture, pictures, winterEventSprites);
  BINDABLE(TVOn, TVOff);

  void TVOn() { RestartRoutine(_show, Show()); }
  void TVOff();
  void CheckAuthoring() override;

 private:
  void OnCreated() override;
  Routine Show();

  Ref<Sprite> TVPicture;
  std::vector<Asset<Picture>> pictures, winterEventSprites;
  size_t _pictureIndex = 0;
  RoutineHandle _show;
};

class TVActivity : public StationaryActivity {
 public:
  AUTHORED(TVActivity, StationaryActivity, tvController);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

 private:
  Ref<TVController> tvController;
};

class LampSpriteChanger : public Component {
 public:
  AUTHORED(LampSpriteChanger, Component, image, on, off);
  BINDABLE(On, Off);

  void On();
  void Off();

 private:
  Ref<Sprite> image;
  Asset<Picture> on, off;
};

class LightSounds : public Component {
 public:
  AUTHORED(LightSounds, Component, idSound);
  BINDABLE(On, Off);

  void On();
  void Off();

 private:
  int idSound = 0;
};

}  // namespace Location
