// Radio buttons for anything in a scene: switching one member on switches the last one off.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::ToggleGroupModule {

// Switch is the request, which goes to the group; SetIsOn and the two hooks are what the group
// calls in answer.
class IToggleGroupable {
 public:
  virtual ~IToggleGroupable() = default;
  virtual bool IsOn() const = 0;
  virtual void SetIsOn(bool on) = 0;
  virtual void Switch() = 0;
  virtual void OnSwitchOn() = 0;
  virtual void OnSwitchOff() = 0;
};

class IToggleGroup {
 public:
  virtual ~IToggleGroup() = default;
  virtual bool AllowSwitchOff() const = 0;
  virtual void SetAllowSwitchOff(bool allow) = 0;
  virtual void AddToggleGroupable(Ref<IToggleGroupable> member) = 0;
  virtual void RemoveToggleGroupable(Ref<IToggleGroupable> member) = 0;
  virtual void HandleSwitch(Ref<IToggleGroupable> selected) = 0;
};

class ToggleGroupComponent : public Component, public IToggleGroup {
 public:
  AUTHORED(ToggleGroupComponent, Component, _allowSwitchOff);

  bool AllowSwitchOff() const override { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) override { _allowSwitchOff = allow; }
  // Add a member only once: HandleSwitch counts entries, so one listed twice would count as two
  // lit and could be switched off against _allowSwitchOff.
  void AddToggleGroupable(Ref<IToggleGroupable> member) override { _toggleGroupables.push_back(member); }
  void RemoveToggleGroupable(Ref<IToggleGroupable> member) override { std::erase(_toggleGroupables, member); }
  void HandleSwitch(Ref<IToggleGroupable> selected) override;

 private:
  std::vector<Ref<IToggleGroupable>> _toggleGroupables;
  // The member flipped last. It may be off by now, so HandleSwitch checks IsOn before it darkens
  // it.
  Ref<IToggleGroupable> _current;
  // When false, it keeps the last lit member from going dark, but lights none by itself: a group
  // whose members are all off stays so until the first Switch.
  bool _allowSwitchOff = false;
};

class ToggleGroupableComponent : public Component, public IToggleGroupable {
 public:
  AUTHORED(ToggleGroupableComponent, Component, OnEnableSwitch, OnDisableSwitch);
  BINDABLE(Switch);

  bool IsOn() const override { return _isOn; }
  // Silent: it raises no event and does not tell the group, so _current stays as it was. Use
  // Switch to keep the others in step.
  void SetIsOn(bool on) override { _isOn = on; }
  void Switch() override { ToggleGroup->HandleSwitch(this); }
  void OnSwitchOn() override { OnEnableSwitch(); }
  void OnSwitchOff() override { OnDisableSwitch(); }

  // Must be set before Switch is called; the initializer does so when it is created.
  Ref<IToggleGroup> ToggleGroup;
  Event<> OnEnableSwitch, OnDisableSwitch;

 private:
  bool _isOn = false;
};

// Makes the member on its node join a group.
class ToggleGroupableComponentInitializer : public Component {
 public:
  AUTHORED(ToggleGroupableComponentInitializer, Component, _group);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<ToggleGroupComponent> _group;
};

}  // namespace Game::Scripts::ToggleGroupModule
