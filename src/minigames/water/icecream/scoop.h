// A scoop to play with: it takes a ball from a tub that it touches, and stays wherever it is put down.
// Nothing in the order depends on it.
#pragma once

#include "engine/physics/contact.h"
#include "engine/render/picture.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace IceCream {

class SpoonController : public Component {
 public:
  AUTHORED(SpoonController, Component, balls, ballToCenterMovementSpeed, ballIncreaseSpeed);
  BINDABLE(OnStandCollisionAction);

  bool IceCreamTaken() const { return memoriedBallIndex >= 0; }
  void OnIceCreamHolderCollisionAction(Ref<Node> iceHolder, int iceCreamIndex);
  void OnStandCollisionAction();  // sets the ball down
  Asset<Picture> GetIceCreamSprite() const;

 private:
  Routine IncreaseBall(Vec2 tub);
  Routine ShrinkBall();
  void EnableCollider(bool enable) { Get<Collider>()->SetEnabled(enable); }

  std::vector<Ref<Node>> balls;                                      // by tub, at scale 0
  float ballToCenterMovementSpeed = 0.2f, ballIncreaseSpeed = 0.3f;  // both are seconds
  int memoriedBallIndex = -1;
};

class IceCreamHolderController : public Component {
 public:
  AUTHORED(IceCreamHolderController, Component, index);

  int Index() const { return index; }

 private:
  int index = 0;
};

class IceCreamHolderCollisionChecker : public Component, public ContactListener {
 public:
  AUTHORED(IceCreamHolderCollisionChecker, Component, iceCreamHolderController);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<IceCreamHolderController> iceCreamHolderController;
};

class SpoonDragController : public DragObjectController {
 public:
  AUTHORED(SpoonDragController, DragObjectController);

 private:
  void OnBeginDragAction() override { coll->SetEnabled(true); }
  void OnBackAction() override { canMove = true; }
};

}  // namespace IceCream
