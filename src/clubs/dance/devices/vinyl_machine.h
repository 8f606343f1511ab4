// The record player: lift its lid, lay a record on the turntable and it plays, its arm on the record and notes
// rising, until the record is taken off again. Each record plays a tune of its own.
#pragma once

#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/audio_handler.h"

namespace engine {
class Collider;
class Particles;
class Sprite;
}  // namespace engine

namespace Location::DanceClub {

class VinilMachineController;

// The lid.
class VinilMachineActivity : public StationaryActivity {
 public:
  AUTHORED(VinilMachineActivity, StationaryActivity, vinilMachineController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<VinilMachineController> vinilMachineController;
};

// The turntable.
class VinilMachineTaker : public ActivityTaker {
 public:
  AUTHORED(VinilMachineTaker, ActivityTaker, vinilMachineController, playableSound);

  bool IsCanUsed(Ref<Node> target) override;
  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<VinilMachineController> vinilMachineController;
  Ref<PlayableSound> playableSound;
  AudioHandler _music;
};

class VinilMachineController : public Component, public SwitchedPlayableSound {
 public:
  AUTHORED(VinilMachineController, Component, takerComponent, glassCover, traker, disc, particleNotes);

  static constexpr float kOpenLid = -0.65f, kArmOnRecord = -22;

  bool IsOpen() const { return isOpen; }
  bool IsDiskIn() const { return isDiskIn; }

  void Open();
  void Close();
  void OnDiskSet(Color color);
  void OnDiskRemove();

 private:
  void OnCreated() override;
  void GiveWay() override;

  Ref<VinilMachineTaker> takerComponent;
  Ref<Node> glassCover, traker;
  Ref<Sprite> disc;
  Ref<Particles> particleNotes;
  bool isOpen = false, isDiskIn = false;
};

// A record, with what the turntable needs to know of it.
class VinilDiscController : public Component {
 public:
  AUTHORED(VinilDiscController, Component, spriteRenderer, coll, vinilColor, idSound);

  Color GetVinilColor() const { return vinilColor; }
  int IdSound() const { return idSound; }
  void EnableCollider(bool on);
  void EnableSpriteRenderer(bool on);

 private:
  Ref<Sprite> spriteRenderer;
  Ref<Collider> coll;
  Color vinilColor = kWhite;
  int idSound = 0;
};

class VinilDiscActivity : public MovableActivity {
 public:
  AUTHORED(VinilDiscActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

}  // namespace Location::DanceClub
