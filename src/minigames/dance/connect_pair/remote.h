// The DJ remote: the main buttons of the memory game, whose faces hide a doll or a bonus until pressed; the activity
// buttons that switch the stage's effects; the fader that sets the music's loudness; and the blocker that takes every
// touch on the remote while a won round is cheered.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/input/finger_events.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "minigames/dance/connect_pair/pairs.h"
#include "minigames/dance/connect_pair/stage.h"
#include "model/slot.h"
#include "toolkit/observable/observable_value.h"
#include "toolkit/patterns/command.h"
#include "toolkit/state_machine/state_machine.h"

namespace Game::DanceClub::ConnectPair::Scripts {

using ::Game::Scripts::Interfaces::ISelectable;

class IPositionConversion {
 public:
  virtual ~IPositionConversion() = default;
  virtual Vec3 Convert(Vec3 position) const = 0;
};

class ScreenToWorldPositionConversion : public IPositionConversion {
 public:
  explicit ScreenToWorldPositionConversion(Ref<Camera> camera) : _camera(camera) {}
  Vec3 Convert(Vec3 position) const override { return Vec3(_camera->ScreenToWorld(Vec2(position)), 0); }

 private:
  Ref<Camera> _camera;
};

// Tints a picture while it is chosen.
class ColorChangeSelectable : public Component, public ISelectable {
 public:
  AUTHORED(ColorChangeSelectable, Component, _spriteRenderer, _selected, _deselected);

  void Select() override { _spriteRenderer->color = _selected; }
  void DeSelect() override { _spriteRenderer->color = _deselected; }

 private:
  Ref<Sprite> _spriteRenderer;
  Color _selected{0.5f, 0.5f, 0.5f, 1}, _deselected{1, 1, 1, 1};
};

namespace RemoteControlModule {

class InputButtonInitializer;
class NotActiveInputButtonState;

// A main button of the remote.
class InputButton : public Component,
                    public ClickListener,
                    public ::Game::Scripts::StateMachineModule::IStateMachineHandler {
 public:
  AUTHORED(InputButton, Component, ID, NotActiveInputButtonState, InputButtonInitializer, _particleSystem);

  int ID = 0;
  Ref<RemoteControlModule::NotActiveInputButtonState> NotActiveInputButtonState;
  Ref<RemoteControlModule::InputButtonInitializer> InputButtonInitializer;
  Core::InputType InputType = Core::InputType::Pair;

  void Select();
  void DeSelect();
  void PlayHighlightParticle() { _particleSystem->Play(); }
  void SetSelectables(std::vector<Ref<ISelectable>> selectables) { _selectables = std::move(selectables); }
  void SetInputType(Core::InputType type) { InputType = type; }
  // NotActiveInputButtonState (tinted and out of reach) or ActiveInputButton (white and touchable).
  void EnterState(::Game::Scripts::StateMachineModule::StateType state) override;
  bool IsInactive() const;

  Event<Ref<InputButton>> OnClicked;

 private:
  void OnClick(const FingerEvent&) override { OnClicked(this); }

  Ref<Particles> _particleSystem;
  std::vector<Ref<ISelectable>> _selectables;
  ::Game::Scripts::StateMachineModule::StateMachine _stateMachine;
};

class NotActiveInputButtonState : public Component, public ::Game::Scripts::StateMachineModule::IState {
 public:
  AUTHORED(NotActiveInputButtonState, Component, _spriteRenderer, _color, _collider);

  void Enter() override;
  void Exit() override;
  bool IsEntered() const { return _entered; }

 private:
  Ref<Sprite> _spriteRenderer;
  Color _color{0.55f, 0.5f, 0.7f, 1};
  Ref<Collider> _collider;
  bool _entered = false;
};

class ActiveInputButton : public Component, public ::Game::Scripts::StateMachineModule::IState {
 public:
  AUTHORED(ActiveInputButton, Component);

  void Enter() override {}
  void Exit() override {}
};

// The button's own picture, up or pressed.
class SpriteChangeSelectable : public Component, public ISelectable {
 public:
  AUTHORED(SpriteChangeSelectable, Component, _spriteRenderer, _selected, _deselected);

  void Select() override { _spriteRenderer->picture = _selected; }
  void DeSelect() override { _spriteRenderer->picture = _deselected; }

 private:
  Ref<Sprite> _spriteRenderer;
  Asset<Picture> _selected, _deselected;
};

// The bonus icon behind the face.
class SpriteSelectable : public Component, public ISelectable {
 public:
  AUTHORED(SpriteSelectable, Component);

  void Initialize(Asset<Picture> sprite) { _spriteRenderer->picture = sprite; }
  void Select() override { _spriteRenderer->SetEnabled(true); }
  void DeSelect() override { _spriteRenderer->SetEnabled(false); }

 private:
  void OnCreated() override { _spriteRenderer = Get<Sprite>(); }

  Ref<Sprite> _spriteRenderer;
};

// The doll's face behind the button's: only the slots that fit in the window show.
class CharacterSkinSelectable : public Component, public ISelectable {
 public:
  AUTHORED(CharacterSkinSelectable, Component, _visibleSlots, _skeletonAnimationInitializer, _skeleton);

  void Initialize(const CharacterSkin& skin);
  void Select() override { _skeleton->GetNode()->Activate(); }
  void DeSelect() override { _skeleton->GetNode()->Deactivate(); }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<Slot> _visibleSlots{Slot::Hair, Slot::Head, Slot::Eyes, Slot::Brows, Slot::Lips, Slot::Body};
  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<Skeleton> _skeleton;
  std::unique_ptr<SkinSetter> _skinSetter;
};

// Chooses or lets go of all the selectables among its components, in order.
class CompositeSelectable : public Component, public ISelectable {
 public:
  AUTHORED(CompositeSelectable, Component, _components);

  void Select() override;
  void DeSelect() override;

 private:
  void OnCreated() override;

  std::vector<Ref<Component>> _components;
  std::vector<Ref<ISelectable>> _selectables;
};

// Sets up a main button for the kind of thing it hides in this round.
class InputButtonInitializer : public Component {
 public:
  AUTHORED(InputButtonInitializer, Component, _inputButton, _characterSkinSelectable, _spriteSelectable,
           _spriteChangeSelectable);

  void Construct(Ref<Core::DataRepository> dataRepository) { _dataRepository = dataRepository; }
  // Throws std::out_of_range, naming "inputType", for a kind that is none of the four.
  void Initialize(Core::InputType type);

 private:
  Ref<InputButton> _inputButton;
  Ref<CharacterSkinSelectable> _characterSkinSelectable;
  Ref<SpriteSelectable> _spriteSelectable;
  Ref<SpriteChangeSelectable> _spriteChangeSelectable;
  Ref<Core::DataRepository> _dataRepository;
};

// The knob: it tells where the finger is as it drags.
class VolumeSwitch : public Component, public DragListener {
 public:
  AUTHORED(VolumeSwitch, Component);

  float DragThreshold() const override { return 0; }

  Event<Vec3> OnDragExecuted;  // the finger's screen point

 private:
  void OnDrag(const FingerEvent& finger) override { OnDragExecuted(Vec3(finger.position, 0)); }
};

// The fader: from 0 at the bottom end of its track to 1 at the top. It tells the unclamped value it is given.
class VolumeFader : public Component, public ::Game::Scripts::Observable::IObservableValue<float> {
 public:
  AUTHORED(VolumeFader, Component, _minValue, _maxValue, _volumeSwitch, _value);

  void Initialize(std::shared_ptr<IPositionConversion> positionConversion) {
    _positionConversion = std::move(positionConversion);
  }
  float Value() const override { return _value; }
  void SetValue(float value) override;
  Event<float>& OnChanged() override { return _changed; }

 private:
  void OnEnabled() override { _volumeSwitch->OnDragExecuted.Add(this, &VolumeFader::VolumeSwitch_OnDragExecuted); }
  void OnDisabled() override {
    if (_volumeSwitch) _volumeSwitch->OnDragExecuted.Remove(this);
  }
  void VolumeSwitch_OnDragExecuted(Vec3 screenPosition);

  Ref<Node> _minValue, _maxValue;
  Ref<VolumeSwitch> _volumeSwitch;
  float _value = 1;
  std::shared_ptr<IPositionConversion> _positionConversion;
  Event<float> _changed;
};

class ActivityButton : public Component, public ClickListener {
 public:
  AUTHORED(ActivityButton, Component, ActivityID);

  int ActivityID = 0;  // the command it runs

  void Select();
  void Deselect();

  Event<Ref<ActivityButton>> OnClicked;

 private:
  void OnCreated() override;
  void OnClick(const FingerEvent&) override { OnClicked(this); }

  Ref<ISelectable> _selectable;  // the first on its node
};

class RemoteControl : public Component {
 public:
  AUTHORED(RemoteControl, Component, _volumeFader, _blocker, MainInputButtons, ActivityButtons);

  std::vector<Ref<InputButton>> MainInputButtons;
  std::vector<Ref<ActivityButton>> ActivityButtons;

  void Initialize(std::shared_ptr<IPositionConversion> positionConversion, Vec3 position);
  Ref<RemoteControlModule::VolumeFader> VolumeFader() const { return _volumeFader; }
  void ActivateBlocker() { _blocker->Activate(); }
  void DeactivateBlocker() { _blocker->Deactivate(); }

 private:
  Ref<RemoteControlModule::VolumeFader> _volumeFader;
  Ref<Node> _blocker;
};

}  // namespace RemoteControlModule

// Runs and takes back the stage's commands by their index.
class ActivitiesInvoker : public Component {
 public:
  AUTHORED(ActivitiesInvoker, Component, _components);

  void ExecuteCommand(int index);
  void UndoCommand(int index);

 private:
  void OnCreated() override;

  std::vector<Ref<Component>> _components;
  std::vector<::Game::Scripts::CommandPattern::ICommand*> _commandActivities;
};

// Each activity button is a switch: the first click runs its command, the second takes it back.
class ActivityButtonsHandler : public Component {
 public:
  AUTHORED(ActivityButtonsHandler, Component, _activitiesInvoker);

  void Initialize(std::vector<Ref<RemoteControlModule::ActivityButton>> activityButtons);

 private:
  void OnDestroyed() override;
  void ActivityButton_OnClicked(Ref<RemoteControlModule::ActivityButton> button);

  Ref<ActivitiesInvoker> _activitiesInvoker;
  std::vector<Ref<RemoteControlModule::ActivityButton>> _selectedButtons;
  std::vector<Ref<RemoteControlModule::ActivityButton>> _activityButtons;
};

class DiscoBallCommand : public Component, public ::Game::Scripts::CommandPattern::IUndoableCommand {
 public:
  AUTHORED(DiscoBallCommand, Component, _discoBall);

  void Execute() override { _discoBall->Activate(); }
  void Undo() override { _discoBall->Deactivate(); }

 private:
  Ref<DiscoBall> _discoBall;
};

class SpriteChangeLightCommand : public Component, public ::Game::Scripts::CommandPattern::IUndoableCommand {
 public:
  AUTHORED(SpriteChangeLightCommand, Component, _spriteChangeLight);

  void Execute() override { _spriteChangeLight->Activate(); }
  void Undo() override { _spriteChangeLight->Disable(); }

 private:
  Ref<SpriteChangeLight> _spriteChangeLight;
};

// A flicker of one podium's light; there is nothing to take back.
class BrokenLightCommand : public Component, public ::Game::Scripts::CommandPattern::ICommand {
 public:
  AUTHORED(BrokenLightCommand, Component, _light);

  void Execute() override { _light->ActivateBrokenLight(); }

 private:
  Ref<Light> _light;
};

}  // namespace Game::DanceClub::ConnectPair::Scripts
