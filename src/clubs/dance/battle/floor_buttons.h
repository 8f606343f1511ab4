// The dance floor's coloured buttons. Each lights up and sings its note when it is tapped or when a doll is dropped on
// it, and tells the battle which one it was; it then rests for a moment, so that a press counts once.
#pragma once

#include "engine/physics/contact.h"
#include "engine/render/sprite.h"
#include "hub/items/activity.h"

namespace Location::DanceClub {

// The glow of a button.
class LigthClick : public Component {
 public:
  AUTHORED(LigthClick, Component);

  void Activate(bool on);
  bool IsOn = false;

 private:
  void OnCreated() override;

  Ref<Sprite> _ligth;
};

class FloorButtonController : public Subscriber, public ContactListener {
 public:
  AUTHORED(FloorButtonController, Subscriber, lightClickController, soundId, id);

  void OnClick();
  void Activate(bool on) { lightClickController->Activate(on); }
  void Deactivate();
  int ID() const { return id; }
  bool IsDollIn() const { return dollIn; }

  static inline Event<int> onClick;

 private:
  void OnEnabled() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Ref<LigthClick> lightClickController;
  int soundId = 0;
  int id = 0;
  Tween delayDeactivateRoutine;
  bool activated = false;
  Ref<Node> targetDoll;
  bool dollIn = false;
};

class DanceButtleButtonActivity : public StationaryActivity {
 public:
  AUTHORED(DanceButtleButtonActivity, StationaryActivity, floorButtonController);

  void Action(Ref<ActivityTaker> taker) override;

 private:
  Ref<FloorButtonController> floorButtonController;
};

}  // namespace Location::DanceClub
