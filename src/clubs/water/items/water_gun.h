// The water gun, which shoots while a doll stands behind it. Dragging it aims it; it never leaves its stand.
#pragma once

#include "engine/render/particles/particles.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location::WaterClub {

class WaterGunController : public Component {
 public:
  AUTHORED(WaterGunController, Component, water, maxAngle, minAngle, maxLifeTime, minLifeTime, maxXVelosity,
           minXVelosity);

  void OnDragStart() { angleOffset = GetNode()->Angle() - AngleToFinger(); }
  void OnDrag();
  void EnableGun(bool enable);

 private:
  float AngleToFinger() const { return AngleOf(TouchChecker::Pointer() - Vec2(GetNode()->Position())); }

  Ref<Particles> water;
  float maxAngle = 60, minAngle = 0;
  // A steeper gun shoots slower water that flies for longer.
  float maxLifeTime = 1.9f, minLifeTime = 0.9f, maxXVelosity = 10, minXVelosity = 9;
  float angleOffset = 0;
  bool canMove = false;
};

class WaterGunActivity : public MovableActivity {
 public:
  AUTHORED(WaterGunActivity, MovableActivity);

  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
};

class WaterGunTaker : public ActivityTaker {
 public:
  AUTHORED(WaterGunTaker, ActivityTaker, controller);

  void Action(Ref<Activity>) override { controller->EnableGun(true); }
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<WaterGunController> controller;
};

}  // namespace Location::WaterClub
