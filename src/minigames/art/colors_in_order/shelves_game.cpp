/*
 * Turns the ordering of shelves into events that move the camera and bring up the closing panel.
 * GameStateController holds the count; the camera and the final scene know the game only through
 * its three events. Both join them in OnCreated, while gameStarted is raised in OnFirstFrame. The
 * panel is shown by a routine, so the finish event returns at once and the camera's return is not
 * held up by the wait.
 */
#include "minigames/art/colors_in_order/shelves_game.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace ColorsInOrder {

REGISTER(GameStateController);
REGISTER(CameraMovementController);
REGISTER(FinalSceneController);

void GameStateController::OnFirstFrame() {
  for (const auto& line : bottlesLinigUpControllers) line->ordered.Add(this, &GameStateController::OnLineOrdered);
  gameStarted();
}

void GameStateController::OnLineOrdered() {
  // With three shelves, the first two raise bottlesOrdered(1) and bottlesOrdered(2), and the third
  // raises gameFinished alone.
  ++orderedLinestCounter;
  if (orderedLinestCounter < std::ssize(bottlesLinigUpControllers)) {
    bottlesOrdered(orderedLinestCounter);
  } else {
    gameFinished();
  }
}

void CameraMovementController::CheckAuthoring() {
  // OnGameStarted takes front() and OnBottlesOrdered clamps to size - 1; both need at least one
  // stop.
  if (floorsSettings.empty()) throw std::runtime_error("a camera stop for every shelf");
}

void CameraMovementController::OnCreated() {
  gameStateController->gameStarted.Add(this, &CameraMovementController::OnGameStarted);
  gameStateController->bottlesOrdered.Add(this, &CameraMovementController::OnBottlesOrdered);
  gameStateController->gameFinished.Add(this, &CameraMovementController::OnGameFinished);
}

// To the stop of the shelf numbered by how many are done.
void CameraMovementController::OnBottlesOrdered(int floor) {
  MoveTo(floorsSettings[static_cast<size_t>(std::clamp<int>(floor, 0, std::ssize(floorsSettings) - 1))], kDelay);
}

void CameraMovementController::MoveTo(const CameraSettings& settings, float delay) {
  Move(mainCamera, settings, delay);
  if (GUICamera) Move(GUICamera, settings, delay);
}

void CameraMovementController::Move(const Ref<Camera>& camera, const CameraSettings& settings, float delay) const {
  // The position is tweened on the node and the view height on the camera, so each is cleared of
  // its running tween before the new pair starts.
  Tween::KillAll(camera->GetNode());
  Tween::KillAll(camera);
  Tween::Move(camera->GetNode(), settings.position, movementSpeed).Delay(delay);
  Tween::Field(camera, &Camera::half_height, settings.size, movementSpeed).Delay(delay);
}

void FinalSceneController::OnCreated() {
  gameStateController->gameFinished.Add(this, [this] { StartRoutine(ShowPanel()); });
}

// The bottles pay nothing: the panel only cheers.
Routine FinalSceneController::ShowPanel() {
  co_await Seconds(kPanelDelay);
  WinPanelFactory::CreateWinPanel<ColorsInOrderWinPanel>(Scenes::DrawClubLocation, kReward);
}

}  // namespace ColorsInOrder
