// A door that swings open at a tap, and shut at the next.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "hub/items/activity.h"

namespace Location::DanceClub {

class AnimatedDoorController : public Component {
 public:
  AUTHORED(AnimatedDoorController, Component, anim);
  BINDABLE(Open, Close);

  void Open();
  void Close();
  bool IsOpened() const { return isOpened; }

 private:
  Ref<ClipPlayer> anim;
  bool isOpened = false;
};

class AnimatedDoorActivity : public StationaryActivity {
 public:
  AUTHORED(AnimatedDoorActivity, StationaryActivity, doorController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<AnimatedDoorController> doorController;
};

}  // namespace Location::DanceClub
