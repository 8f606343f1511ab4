/*
 * Turns touches on the remote into changes of its buttons, the music's loudness and the stage's
 * effects. A main button passes selection on to a list of selectables, which
 * InputButtonInitializer refills for each round from the data repository. Activity buttons reach
 * their commands through ActivityButtonsHandler and ActivitiesInvoker, and the fader raises an
 * event with its new value.
 */
#include "minigames/dance/connect_pair/remote.h"

#include "characters/character_config.h"
#include "media/audio/audio_controller.h"

namespace Game::DanceClub::ConnectPair::Scripts {

REGISTER(ColorChangeSelectable);
REGISTER(RemoteControlModule::InputButton);
REGISTER(RemoteControlModule::NotActiveInputButtonState);
REGISTER(RemoteControlModule::ActiveInputButton);
REGISTER(RemoteControlModule::SpriteChangeSelectable);
REGISTER(RemoteControlModule::SpriteSelectable);
REGISTER(RemoteControlModule::CharacterSkinSelectable);
REGISTER(RemoteControlModule::CompositeSelectable);
REGISTER(RemoteControlModule::InputButtonInitializer);
REGISTER(RemoteControlModule::VolumeSwitch);
REGISTER(RemoteControlModule::VolumeFader);
REGISTER(RemoteControlModule::ActivityButton);
REGISTER(RemoteControlModule::RemoteControl);
REGISTER(ActivitiesInvoker);
REGISTER(ActivityButtonsHandler);
REGISTER(DiscoBallCommand);
REGISTER(SpriteChangeLightCommand);
REGISTER(BrokenLightCommand);

namespace RemoteControlModule {

using Core::InputType;
using ::Game::Scripts::StateMachineModule::StateType;

void InputButton::Select() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->Select();
  AudioController::PlaySound("SFX_DUVO_ZUM_button_click");
}

void InputButton::DeSelect() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->DeSelect();
}

void InputButton::EnterState(StateType state) {
  // The states are handed over on first use, while the machine has no current one;
  // ActiveInputButton is taken from the button's own components.
  if (!_stateMachine.CurrentState()) _stateMachine.SetStates({NotActiveInputButtonState, Get<ActiveInputButton>()});
  _stateMachine.EnterState(state);
}

// Reads the flag kept by the state itself, so it is false until a state has been entered.
bool InputButton::IsInactive() const { return NotActiveInputButtonState->IsEntered(); }

void NotActiveInputButtonState::Enter() {
  _entered = true;
  _spriteRenderer->color = _color;
  _collider->SetEnabled(false);
}

// Restores plain white, not whatever colour the picture had before Enter.
void NotActiveInputButtonState::Exit() {
  _entered = false;
  _spriteRenderer->color = Color(1, 1, 1, 1);
  _collider->SetEnabled(true);
}

void CharacterSkinSelectable::OnCreated() {
  _skeletonAnimationInitializer->Initialize(::Character::Avatar);
  _skinSetter = std::make_unique<SkinSetter>(
      SkinHandlerBase(_skeleton), std::make_unique<ResourcesSkinDataProvider>(
                                      CharactersSkeletonDataAssetLoader::GetSkinsCatalog(::Character::Avatar)));
}

void CharacterSkinSelectable::OnDestroyed() {
  if (_skinSetter) _skinSetter->ReleaseAllSkins();
}

// The doll of the last round is released first, so that none of her slots remain under the new
// one. Slots outside _visibleSlots are skipped, and the skin is applied once, after all have been
// set. It ends hidden, ready for a closed button.
void CharacterSkinSelectable::Initialize(const CharacterSkin& skin) {
  _skinSetter->ReleaseAllSkins();
  for (const SkinSlot& slot : skin.SkinSlots())
    if (std::ranges::find(_visibleSlots, slot.Slot()) != _visibleSlots.end()) _skinSetter->SetSkin(slot.SkinName);
  _skinSetter->ApplySkin();
  DeSelect();
}

// Components that are not selectable are left out; the others keep their authored order.
void CompositeSelectable::OnCreated() {
  for (const Ref<Component>& component : _components)
    if (const Ref<ISelectable> selectable = component.As<ISelectable>()) _selectables.push_back(selectable);
}

void CompositeSelectable::Select() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->Select();
}

void CompositeSelectable::DeSelect() {
  for (const Ref<ISelectable>& selectable : _selectables) selectable->DeSelect();
}

// The skin or sprite for this button's id must already be in the repository. The button's own
// picture is first in the list for every kind, so it changes before the hidden thing shows, and
// the new list replaces that of the round before.
void InputButtonInitializer::Initialize(InputType type) {
  _inputButton->SetInputType(type);
  std::vector<Ref<ISelectable>> selectables{_spriteChangeSelectable};
  switch (type) {
    case InputType::Pair:
      _characterSkinSelectable->Initialize(_dataRepository->ProvideCharacterSkin(_inputButton->ID));
      selectables.emplace_back(_characterSkinSelectable);
      break;
    case InputType::Bonus_Plus_Move:
    case InputType::Diamond:
    case InputType::Fun:
      _spriteSelectable->Initialize(_dataRepository->ProvideSprite(_inputButton->ID));
      selectables.emplace_back(_spriteSelectable);
      break;
    default:
      throw std::out_of_range("inputType");
  }
  _inputButton->SetSelectables(std::move(selectables));
}

// Only the knob is clamped: 1.5 leaves it at the top of the track, yet Value() and the listeners
// get 1.5. The value is stored before the event, so a listener that asks for Value() sees the new
// one.
void VolumeFader::SetValue(float value) {
  _value = value;
  const Vec3 from = _minValue->Position(), to = _maxValue->Position();
  _volumeSwitch->GetNode()->SetPosition(from + (to - from) * Saturate(value));
  _changed.Raise(value);
}

// Only height counts, so a finger may stray sideways. On a track from y = -4 to y = -2, a finger
// at -3.5 gives 0.5 / 2 = 0.25. A track without height gives 0 instead of dividing by zero.
void VolumeFader::VolumeSwitch_OnDragExecuted(Vec3 screenPosition) {
  const float y = _positionConversion->Convert(screenPosition).y;
  const float minY = _minValue->Position().y, maxY = _maxValue->Position().y;
  SetValue(minY == maxY ? 0 : Saturate((y - minY) / (maxY - minY)));
}

void ActivityButton::OnCreated() { _selectable = GetNode()->Get<ISelectable>(); }

void ActivityButton::Select() {
  _selectable->Select();
  AudioController::PlaySound("SFX_left_console_button_on");
}

void ActivityButton::Deselect() {
  _selectable->DeSelect();
  AudioController::PlaySound("SFX_left_console_button_off");
}

// The fader needs the conversion before the first drag, which calls it unchecked.
void RemoteControl::Initialize(std::shared_ptr<IPositionConversion> positionConversion, Vec3 position) {
  GetNode()->SetPosition(position);
  _volumeFader->Initialize(std::move(positionConversion));
}

}  // namespace RemoteControlModule

// Components that are not commands are skipped, so an index counts commands, not components: with
// a command, another component and a command, index 1 is the third entry. An ActivityID has to
// follow this count. The pointers do not own the commands.
void ActivitiesInvoker::OnCreated() {
  for (const Ref<Component>& component : _components)
    if (auto* command = dynamic_cast<::Game::Scripts::CommandPattern::ICommand*>(component.Get()))
      _commandActivities.push_back(command);
}

void ActivitiesInvoker::ExecuteCommand(int index) { _commandActivities.at(index)->Execute(); }

// A command that cannot be undone, such as BrokenLightCommand, is passed over in silence; an index
// out of range throws, as in ExecuteCommand.
void ActivitiesInvoker::UndoCommand(int index) {
  if (auto* undoable = dynamic_cast<::Game::Scripts::CommandPattern::IUndoableCommand*>(_commandActivities.at(index)))
    undoable->Undo();
}

void ActivityButtonsHandler::Initialize(std::vector<Ref<RemoteControlModule::ActivityButton>> activityButtons) {
  _activityButtons = std::move(activityButtons);
  for (const Ref<RemoteControlModule::ActivityButton>& button : _activityButtons)
    button->OnClicked.Add(this, &ActivityButtonsHandler::ActivityButton_OnClicked);
}

void ActivityButtonsHandler::OnDestroyed() {
  for (const Ref<RemoteControlModule::ActivityButton>& button : _activityButtons)
    if (button) button->OnClicked.Remove(this);
}

// Being in _selectedButtons is what makes a button count as on. For a command without undo, the
// second click only releases the button, and the third runs it again.
void ActivityButtonsHandler::ActivityButton_OnClicked(Ref<RemoteControlModule::ActivityButton> button) {
  if (const auto selected = std::ranges::find(_selectedButtons, button); selected != _selectedButtons.end()) {
    button->Deselect();
    _activitiesInvoker->UndoCommand(button->ActivityID);
    _selectedButtons.erase(selected);
  } else {
    // Runs before the button is marked, so an ActivityID out of range throws and leaves the button
    // off.
    _activitiesInvoker->ExecuteCommand(button->ActivityID);
    button->Select();
    _selectedButtons.push_back(button);
  }
}

}  // namespace Game::DanceClub::ConnectPair::Scripts
