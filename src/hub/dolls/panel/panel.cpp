/*
 * Moves the strip of cards up and down by way of a state machine with two states. ShowPanel and
 * HidePanel ask for a state; its Enter then calls Show or Hide, moves the bar of icons the
 * opposite way and raises the club's event. UIBehaviour builds the machine, starts it hidden and
 * turns camera and drag events into requests unless IsLocked is set. The strip's own button goes
 * straight to Panel, so IsLocked does not hold it back.
 */
#include "hub/dolls/panel/panel.h"

#include "hub/items/movable_activity.h"
#include "hub/location/cameras/camera_moving.h"
#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage.h"
#include "toolkit/widgets/ask_panel.h"
#include "toolkit/widgets/panels.h"

namespace Game::Characters_UI::Scripts {

using namespace Location;

REGISTER(ShowHideButton);
REGISTER(Panel);
REGISTER(UIBehaviour);

constexpr float kSlideSeconds = 0.5f, kScrollSeconds = 0.5f;
constexpr float kDoubleTapSeconds = 0.25f;  // the longest gap between the taps of a double tap

void ShowHideButton::SetIsHidden(bool hidden) {
  _hidden = hidden;
  _buttonImage->picture = hidden ? _hiddenImage : _showedImage;
}

void Panel::OnCreated() { _showHideButton->OnPressed.Add(this, &Panel::ShowHideButton_OnPressed); }

void Panel::ShowHideButton_OnPressed() { IsHidden() ? ShowPanel() : HidePanel(); }

// Initialize must have handed over the state machine before this is asked.
bool Panel::IsHidden() const { return _stateMachine->CurrentState() == States::TypeOf<CharactersPanelHidden>(); }

void Panel::ShowPanel() {
  if (IsHidden()) _stateMachine->Enter<CharactersPanelShowed>();
}

void Panel::HidePanel() {
  if (!IsHidden()) _stateMachine->Enter<CharactersPanelHidden>();
}

void Panel::Show() {
  // The canvas is on before the slide starts, and Hide turns it off only after its slide, so the
  // strip is visible while it moves.
  _canvas->SetEnabled(true);
  _showHideButton->SetIsHidden(false);
  // The second tap of a double tap on whatever raised it must not buy the doll who slides under the finger; a tap
  // after that is meant, and is taken while the strip is still coming in.
  const Ref<AlphaGroup> strip = _panel->Get<AlphaGroup>();
  strip->interactive = false;
  // An earlier timer would end the new wait too soon: with calls at 0 s and 0.2 s it would fire at
  // 0.25 s, only 0.05 s after the second.
  _unlock.Kill();
  _unlock = Tween::After(this, kDoubleTapSeconds, [strip] { strip->interactive = true; });
  // The scroll waits for the slide, so the last card is reached about 1 s after the call, half a
  // second for each.
  SlideTo(_yShowedPosition).Then(this, [this] { ScrollToLastElement(); });
}

void Panel::Hide() {
  _showHideButton->SetIsHidden(true);
  SlideTo(_yHiddenPosition).Then(this, [this] { _canvas->SetEnabled(false); });
}

void Panel::Button_OnCreateAvatar() {
  if (!_askPanel->Showing()) OnCreateAvatarCall();
}

Tween Panel::SlideTo(float y) {
  // Slides and the scroll share _tween, so a new slide stops whichever is running and two slides
  // never pull the strip at once. The tap timer has a handle of its own and runs on.
  _tween.Kill();
  return _tween = _panel->SlideTo({_panel->At().x, y}, kSlideSeconds);
}

void Panel::ScrollToLastElement() {
  _tween = Tween::Value(this, _scrollRect->Fraction().x, 1.f, kScrollSeconds,
                        [this](float x) { _scrollRect->SetFraction({x, 0}); });
}

// These are references to the events of ClubDolls, so raising one here reaches whoever listens
// there.
Event<>& CharactersPanelHidden::OnHidden = ClubDolls::OnPanelHidden;
Event<>& CharactersPanelShowed::OnShowed = ClubDolls::OnPanelShowed;

void CharactersPanelHidden::Enter() {
  _charactersPanel->Hide();
  _charactersIconsPanel->ShowPanel();
  OnHidden();
}

void CharactersPanelShowed::Enter() {
  _charactersPanel->Show();
  _charactersIconsPanel->HidePanel();
  OnShowed();
}

void UIBehaviour::OnCreated() {
  _hidden = MakeOwned<CharactersPanelHidden>(_charactersPanel, _charactersIconsPanel);
  _showed = MakeOwned<CharactersPanelShowed>(_charactersPanel, _charactersIconsPanel);
  // The component owns both states and the machine works on references to them. The machine is
  // declared after them, so it is destroyed first.
  _stateMachine = MakeOwned<States::StateMachine>(std::vector<Ref<States::IState>>{_hidden.get(), _showed.get()});
  _charactersPanel->Initialize(_stateMachine.get());
  // This first Enter already runs Hide and raises OnHidden.
  _stateMachine->Enter<CharactersPanelHidden>();
}

void UIBehaviour::OnEnabled() {
  Listen(CabinetsPositionChecker::onEnterDownPosition, &UIBehaviour::Raise);
  Listen(CabinetsPositionChecker::onExitDownPosition, &UIBehaviour::Lower);
  Listen(CameraMoving::movementStart, &UIBehaviour::Lower);
  Listen(MovableActivity::startDrag, [this](Ref<Activity>) { Lower(); });
}

void UIBehaviour::Raise() {
  if (!IsLocked) _charactersPanel->ShowPanel();
}

void UIBehaviour::Lower() {
  if (!IsLocked) _charactersPanel->HidePanel();
}

}  // namespace Game::Characters_UI::Scripts
