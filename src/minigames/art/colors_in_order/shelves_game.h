// The bottles game from the first shelf to the panel: the camera goes from shelf to shelf as they are put in order.
#pragma once

#include "minigames/art/colors_in_order/bottles.h"

namespace engine {
class Camera;
}

namespace ColorsInOrder {

class GameStateController : public Component {
 public:
  AUTHORED(GameStateController, Component, bottlesLinigUpControllers);

  Event<> gameFinished, gameStarted;
  Event<int> bottlesOrdered;  // with the number of shelves done

  int OrderedLines() const { return orderedLinestCounter; }

 private:
  void OnFirstFrame() override;
  void OnLineOrdered();

  std::vector<Ref<BottlesLiningUpController>> bottlesLinigUpControllers;
  int orderedLinestCounter = 0;
};

struct CameraSettings {
  Vec2 position;
  float size = 5;  // half the height of the view
  RECORD(position, size);
};

class CameraMovementController : public Component {
 public:
  AUTHORED(CameraMovementController, Component, gameStateController, mainCamera, GUICamera, floorsSettings,
           startSettings, movementSpeed);

  static constexpr float kDelay = 0.2f;

  void CheckAuthoring() override;

 private:
  void OnCreated() override;
  void OnGameStarted() { MoveTo(floorsSettings.front(), kDelay); }
  void OnBottlesOrdered(int floor);
  void OnGameFinished() { MoveTo(startSettings, 0); }
  void MoveTo(const CameraSettings& settings, float delay);
  void Move(const Ref<Camera>& camera, const CameraSettings& settings, float delay) const;

  Ref<GameStateController> gameStateController;
  Ref<Camera> mainCamera;
  Ref<Camera> GUICamera;  // where the interface has a camera of its own
  std::vector<CameraSettings> floorsSettings;
  CameraSettings startSettings;
  float movementSpeed = 1;  // the seconds of each move
};

class FinalSceneController : public Component {
 public:
  AUTHORED(FinalSceneController, Component, gameStateController);

  static constexpr int kReward = 0;
  static constexpr float kPanelDelay = 1;

 private:
  void OnCreated() override;
  Routine ShowPanel();

  Ref<GameStateController> gameStateController;
};

}  // namespace ColorsInOrder
