// A switch of the instruments' scenes that a press turns on: one of its group is on at a time, as the group decides.
#pragma once

#include "engine/prelude.h"
#include "toolkit/patterns/toggle_group.h"
#include "toolkit/pointer/pointer_system.h"

namespace Game::DanceClub::Music_Instruments::Scripts {

class PressedGroupSwitch : public Component,
                           public Game::Scripts::ToggleGroupModule::IToggleGroupable,
                           public Game::Scripts::PointerSystem::IPointerDown {
 public:
  AUTHORED_TEMPLATE(Component, _group);

  bool IsOn() const override { return _isOn; }
  void SetIsOn(bool on) override { _isOn = on; }
  void Switch() override { _group->HandleSwitch(this); }
  void OnPointerDown() override { Switch(); }

 protected:
  void OnCreated() override { _group->AddToggleGroupable(this); }
  void OnDestroyed() override { _group->RemoveToggleGroupable(this); }

 private:
  Ref<Game::Scripts::ToggleGroupModule::ToggleGroupComponent> _group;
  bool _isOn = false;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
