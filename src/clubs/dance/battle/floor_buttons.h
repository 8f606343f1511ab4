// The dance floor's coloured buttons. Each lights up and sings its note when it is tapped or when a doll is dropped on
// it, and tells the battle which one it was; it then rests for a moment, so that a press counts once. A doll is dropped
// on it when she is let go with her feet on it, or held over it by the finger, as she is dropped on any place.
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
  bool IsDollIn() const { return !dollsIn.empty(); }

  static inline Event<int> onClick;

 private:
  void OnEnabled() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  bool IsDroppedHere(const Activity& item) const;

  Ref<LigthClick> lightClickController;
  int soundId = 0;
  int id = 0;
  Tween delayDeactivateRoutine;
  bool activated = false;
  std::vector<Ref<Node>> dollsIn;  // all that stand on it: one standing there does not keep the others off
};

class DanceButtleButtonActivity : public StationaryActivity {
 public:
  AUTHORED(DanceButtleButtonActivity, StationaryActivity, floorButtonController);

  void Action(Ref<ActivityTaker> taker) override;

 private:
  Ref<FloorButtonController> floorButtonController;
};

}  // namespace Location::DanceClub
