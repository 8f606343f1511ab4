/*
 * Pays the winter reward and opens its panel when a button is clicked, and points an entry at
 * another cabinet if the winter event is on when the setter is created.
 */
#include "events/winter/hooks/hooks.h"

#include "events/winter/hooks/back_button.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "hub/location/entry/entry_point_controller.h"

namespace Game::Winter {

REGISTER(ShowWinPanelOnClick);
REGISTER(EventEntryPointCabinetSetter);

// Noted once, at creation, and handed to the panel in EndGame.
void ShowWinPanelOnClick::OnCreated() { _previousScene = PreviousSceneOrMap(); }

void ShowWinPanelOnClick::OnEnabled() { button->clicked.Add(this, &ShowWinPanelOnClick::EndGame); }

void ShowWinPanelOnClick::OnDisabled() {
  if (button) button->clicked.Remove(this);
}

void ShowWinPanelOnClick::EndGame() {
  // The mark is set before the panel is looked for, so a press while one is open uses up the
  // payment too.
  if (std::exchange(_paid, true) || World::Find<WinterEvent>()) return;
  ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kReward);
  WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, _previousScene, kReward);
}

void EventEntryPointCabinetSetter::CheckAndSet() {
  if (Event() == EventValueType::WinterEvent) entryPointController->SetNextCabinet(winterVariationCabinet);
}

}  // namespace Game::Winter
