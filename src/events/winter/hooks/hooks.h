// What other scenes carry for winter: a finish button that pays the winter reward, and an entry mat that sends a doll
// to its room's winter game while winter runs. The winter games' home button is in back_button.h.
#pragma once

#include "engine/ui/button.h"
#include "gameflow/seasons/event_holder.h"
#include "model/location_type.h"
#include "model/scenes.h"

namespace Location {
class EntryPointController;
}  // namespace Location

namespace Game::Winter {

// A winter game's finish: pays 20 snowflakes and opens the winter panel, which leads back where the child came from.
// It pays once in its scene, however often it is pressed, and not at all when a winter panel is already open.
class ShowWinPanelOnClick : public Component {
 public:
  AUTHORED(ShowWinPanelOnClick, Component, button);
  BINDABLE(EndGame);

  static constexpr int kReward = 20;

  void EndGame();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Button> button;
  Scenes _previousScene = Scenes::Map;
  bool _paid = false;
};

// While winter runs, a doll set on this entry goes to the winter room's game instead of the room's own.
class EventEntryPointCabinetSetter : public Component {
 public:
  AUTHORED(EventEntryPointCabinetSetter, Component, entryPointController, winterVariationCabinet);

  static EventValueType Event() { return EventHolder::GetEvent(); }
  void CheckAndSet();

 private:
  void OnCreated() override { CheckAndSet(); }

  Ref<Location::EntryPointController> entryPointController;
  CabinetType winterVariationCabinet = CabinetType::NONE;
};

}  // namespace Game::Winter
