// The gradient puzzle from the mixed field to the panel.
#pragma once

#include "minigames/art/colors_in_order/tiles.h"

namespace ColorsInOrder {

struct IGameStateAnnonciator {
  Event<> gameStarted, gameFinished;
};

// Raises the inherited gameFinished when the field reports fieldComplete, that is, once its last
// row has vanished.
class GameStateController2 : public Component, public IGameStateAnnonciator {
 public:
  AUTHORED(GameStateController2, Component, fieldController);

 private:
  void OnCreated() override;

  Ref<FieldController> fieldController;
};

class FinalSceneController2 : public Component {
 public:
  AUTHORED(FinalSceneController2, Component, gameStateController);

  // The same amount goes to the diamonds and to the panel.
  static constexpr int kReward = 10;
  // Seconds from gameFinished to the payment as well as to the panel.
  static constexpr float kPanelDelay = 1;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine ShowPanel();

  Ref<GameStateController2> gameStateController;
};

}  // namespace ColorsInOrder
