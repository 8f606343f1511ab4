// The strip of cards that slides up from the bottom of a club, its button, and the two states that it is in.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "toolkit/patterns/subscriber.h"
#include "toolkit/state_machine/state_machine.h"

class AskPanel;
class PanelMover;

namespace Game::Characters_UI::Scripts {

namespace States = Game::Scripts::StateMachineModule;

class ShowHideButton : public Component {
 public:
  AUTHORED(ShowHideButton, Component, _buttonImage, _showedImage, _hiddenImage);
  BINDABLE(Button_OnClick);

  bool IsHidden() const { return _hidden; }
  void SetIsHidden(bool hidden);
  void Button_OnClick() { OnPressed(); }

  Event<> OnPressed;

 private:
  Ref<Image> _buttonImage;
  Asset<Picture> _showedImage, _hiddenImage;
  bool _hidden = true;
};

class Panel : public Component {
 public:
  AUTHORED(Panel, Component, _panel, _scrollRect, _yHiddenPosition, _yShowedPosition, _showHideButton, _askPanel,
           _canvas);
  BINDABLE(Button_OnCreateAvatar);

  void Initialize(Ref<States::IStateMachineWithCurrentState> stateMachine) { _stateMachine = stateMachine; }
  bool IsHidden() const;
  // These change the state,
  void ShowPanel();
  void HidePanel();
  // and these only move the strip.
  void Show();
  void Hide();
  void Button_OnCreateAvatar();
  // Brings the newest card into view.
  void ScrollToLastElement();
  // A held strip does not scroll under the fingers.
  void HoldStill(bool still) { _scrollRect->SetEnabled(!still); }

  Event<> OnCreateAvatarCall;

 private:
  void OnCreated() override;
  void ShowHideButton_OnPressed();
  Tween SlideTo(float y);

  Ref<UiRect> _panel;
  Ref<ScrollView> _scrollRect;
  float _yHiddenPosition = 0, _yShowedPosition = 0;
  Ref<ShowHideButton> _showHideButton;
  Ref<AskPanel> _askPanel;
  Ref<Canvas> _canvas;
  Tween _tween, _unlock;
  Ref<States::IStateMachineWithCurrentState> _stateMachine;
};

// The bar of doll icons stands in for the strip while that is down.
class CharactersPanelState : public Object, public States::IState {
 public:
  CharactersPanelState(Ref<Panel> charactersPanel, Ref<PanelMover> charactersIconsPanel)
      : _charactersPanel(charactersPanel), _charactersIconsPanel(charactersIconsPanel) {}

  void Exit() override {}

 protected:
  Ref<Panel> _charactersPanel;
  Ref<PanelMover> _charactersIconsPanel;
};

class CharactersPanelHidden : public CharactersPanelState {
 public:
  using CharactersPanelState::CharactersPanelState;
  void Enter() override;

  static Event<>& OnHidden;
};

class CharactersPanelShowed : public CharactersPanelState {
 public:
  using CharactersPanelState::CharactersPanelState;
  void Enter() override;

  static Event<>& OnShowed;
};

// Raises the strip for a doll who is dragged towards it, and lowers it when the player turns to the club.
class UIBehaviour : public Subscriber {
 public:
  AUTHORED(UIBehaviour, Subscriber, _charactersPanel, _charactersIconsPanel, IsLocked);

  bool IsHidden() const { return _charactersPanel->IsHidden(); }

  bool IsLocked = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Raise();
  void Lower();

  Ref<Panel> _charactersPanel;
  Ref<PanelMover> _charactersIconsPanel;
  Owned<CharactersPanelHidden> _hidden;
  Owned<CharactersPanelShowed> _showed;
  Owned<States::StateMachine> _stateMachine;
};

}  // namespace Game::Characters_UI::Scripts
