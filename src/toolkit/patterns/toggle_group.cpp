/*
 * Routes a member's Switch through HandleSwitch, which darkens the current member before it flips
 * the selected one; the initializer adds and removes members as their components come and go.
 */
#include "toolkit/patterns/toggle_group.h"

namespace Game::Scripts::ToggleGroupModule {
namespace {

// The state changes before the hook is called, so a listener that reads IsOn gets the new one.
void Flip(IToggleGroupable& member) {
  member.SetIsOn(!member.IsOn());
  member.IsOn() ? member.OnSwitchOn() : member.OnSwitchOff();
}

}  // namespace

REGISTER(ToggleGroupComponent);
REGISTER(ToggleGroupableComponent);
REGISTER(ToggleGroupableComponentInitializer);

void ToggleGroupComponent::HandleSwitch(Ref<IToggleGroupable> selected) {
  if (std::ranges::count(_toggleGroupables, selected) == 0) return;
  const auto lit =
      std::ranges::count_if(_toggleGroupables, [](const auto& member) { return member && member->IsOn(); });
  // The only lit member stays lit when pressed again, unless the group allows none.
  if (lit == 1 && selected->IsOn() && !_allowSwitchOff) return;
  if (_current && _current != selected && _current->IsOn()) Flip(*_current);
  _current = selected;
  Flip(*selected);
}

void ToggleGroupableComponentInitializer::OnCreated() {
  Get<ToggleGroupableComponent>()->ToggleGroup = _group;
  _group->AddToggleGroupable(Get<ToggleGroupableComponent>());
}

void ToggleGroupableComponentInitializer::OnDestroyed() {
  // The group may be destroyed before its members.
  if (_group) _group->RemoveToggleGroupable(Get<ToggleGroupableComponent>());
}

}  // namespace Game::Scripts::ToggleGroupModule
