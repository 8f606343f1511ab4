/*
 * Passes the field's completion on as gameFinished and, after a pause, pays the reward and shows
 * the win panel.
 */
#include "minigames/art/colors_in_order/tiles_game.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace ColorsInOrder {

REGISTER(GameStateController2);
REGISTER(FinalSceneController2);

void GameStateController2::OnCreated() {
  fieldController->fieldComplete.Add(this, [this] { gameFinished(); });
}

void FinalSceneController2::OnEnabled() {
  // Paired with the removal in OnDisabled, so that enabling the component again does not leave two
  // handlers, which would pay twice for one finish.
  gameStateController->gameFinished.Add(this, [this] { StartRoutine(ShowPanel()); });
}

void FinalSceneController2::OnDisabled() {
  if (gameStateController) gameStateController->gameFinished.Remove(this);
}

Routine FinalSceneController2::ShowPanel() {
  co_await Seconds(kPanelDelay);
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  WinPanelFactory::CreateWinPanel<ColorsInOrderWinPanel>(Scenes::DrawClubLocation, kReward);
}

}  // namespace ColorsInOrder
