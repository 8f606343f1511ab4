// The customer: the child's own doll, who walks up to the counter and waits for her ice cream.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "minigames/water/icecream/ice_cream_data.h"
#include "toolkit/dragging/drag_object_controller.h"

namespace IceCream {

class ClientController : public Component {
 public:
  AUTHORED(ClientController, Component, doll, xPosition);

  static inline Event<> clientInPosition, clientTakeIceCream;

  void Joy() { React("joy_1"); }
  void Sad() { React("sad"); }

 private:
  void OnFirstFrame() override;
  Routine WalkIn();
  void React(std::string_view animation);
  void Idle();

  Ref<Skeleton> doll;
  float xPosition = 0;
};

class ClientDropController : public DropObjectController {
 public:
  AUTHORED(ClientDropController, DropObjectController);

 private:
  void OnDropAction(Ref<Node> droppedObject) override;
};

// The game lasts from her arrival until she is served.
class GameStateController : public Component, public IGameStateAnnonciator {
 public:
  AUTHORED(GameStateController, Component);

  void GameStarted() { gameStarted(); }
  void GameFinished() { gameFinished(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace IceCream
