// The drawing club's small things: what a doll holds up as a prop (a tape measure, a phone, a joystick), a desk phone
// and a hologram table that a tap switches, and a toy that lives on a shelf.
#pragma once

#include "hub/items/shelves.h"

namespace engine {
class ClipPlayer;
class Particles;
}  // namespace engine

namespace Location::DrawClub {

// Each hand item answers only a doll; elsewhere it stays as it is.
class MeterActivity : public MovableActivity {
 public:
  AUTHORED(MeterActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

class PhoneController : public Component {
 public:
  AUTHORED(PhoneController, Component, anim);

  void Play();
  void Stop();

 private:
  Ref<ClipPlayer> anim;  // "Play" rings, "Stop" hangs up
};

// Her own phone: she shows the prop in its place.
class PhoneMovableActivity : public MovableActivity {
 public:
  AUTHORED(PhoneMovableActivity, MovableActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<PhoneController> controller;
};

// She holds it in plain sight, with a beep.
class JoystickActivity : public MovableActivity {
 public:
  AUTHORED(JoystickActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

class PhoneActivity : public StationaryActivity {
 public:
  AUTHORED(PhoneActivity, StationaryActivity, phoneController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<PhoneController> phoneController;
};

class HologramTableActivity : public StationaryActivity {
 public:
  AUTHORED(HologramTableActivity, StationaryActivity, hologramObject, hologramParticleSystem);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void SoundOn();
  void SoundOff();

 private:
  Ref<Node> hologramObject;
  Ref<Particles> hologramParticleSystem;
};

// A thing that lives in a slot of its shelf and that a doll may hold; on any other place it stays as it is.
class ShelvedActivity : public SlotActivity {
 public:
  AUTHORED(ShelvedActivity, SlotActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 protected:
  virtual TakerType Shelf() const = 0;
};

class DollToyActivity : public ShelvedActivity {
 public:
  AUTHORED(DollToyActivity, ShelvedActivity);

 private:
  TakerType Shelf() const override { return TakerType::ITEMS_ON_SHELF_HOLDER; }
};

}  // namespace Location::DrawClub
