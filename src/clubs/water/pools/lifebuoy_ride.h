// A float that takes one doll round the pond and back. It waits for any toy that lies in its way.
#pragma once

#include "engine/physics/contact.h"
#include "hub/items/activity_taker.h"

namespace Location::WaterClub {

class MovementLifeBuoyController : public Component, public ContactListener {
 public:
  AUTHORED(MovementLifeBuoyController, Component, takerComponent, pathHolder, movementTime);

  void MoveForward(Ref<Activity> target);
  void MoveBack(Ref<Activity> target);
  bool Move() const { return move; }
  float Time() const { return movementTime * 2; }

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void OnFrame() override;

  Ref<ActivityTaker> takerComponent;
  Ref<Node> pathHolder;    // its children mark the way
  float movementTime = 5;  // seconds each way
  std::vector<Vec3> forwardPath, backPath;
  std::vector<Ref<Collider>> _toys;
  bool move = false;
};

class LifeBuoyTaker : public ActivityTaker {
 public:
  AUTHORED(LifeBuoyTaker, ActivityTaker, controller);

  bool IsCanUsed(Ref<Node>) override { return !controller->Move(); }
  void Action(Ref<Activity> target) override;

 private:
  Ref<MovementLifeBuoyController> controller;
};

}  // namespace Location::WaterClub
