/*
 * Shows and hides a button with its particles, and on a click pays the winter event's reward and
 * opens its panel. Its own handler is attached while the component is enabled and taken off when
 * it is disabled, so enabling it again does not stack a second one.
 */
#include "gameflow/win_panels/confirm_button.h"

#include "engine/render/particles/particles.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/seasons/event_holder.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace Game::Scripts::Components {

REGISTER(ConfirmButton);

constexpr int kEventReward = 20;

void ConfirmButton::Show() {
  _particleSystem->GetNode()->Activate();
  _particleSystem->Play();
  GetNode()->Activate();
}

void ConfirmButton::Hide() {
  _particleSystem->GetNode()->Deactivate();
  GetNode()->Deactivate();
}

Event<>& ConfirmButton::OnClick() { return _button->clicked; }

void ConfirmButton::OnDisabled() {
  if (_button) OnClick().Remove(this);
}

void ConfirmButton::OnFirstFrame() {
  const Scenes previous = ParseEnum<Scenes>(SceneLoader::GetPreviousSceneName()).value_or(Scenes::None);
  // A name that does not parse and a parsed None both lead back to the map.
  _previousScene = previous == Scenes::None ? Scenes::Map : previous;
}

void ConfirmButton::Finish() {
  // A WinterEvent already present in the world blocks both the payment and the panel.
  if (!isEvent || EventHolder::GetEvent() != EventValueType::WinterEvent || World::Find<WinterEvent>()) return;
  ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kEventReward);
  WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, _previousScene, kEventReward);
}

}  // namespace Game::Scripts::Components
