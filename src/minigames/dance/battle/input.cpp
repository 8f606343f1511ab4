/*
 * Turns button taps and the opponent's timed answers into move ids, and judges such ids against a
 * dancer's card. A button hands its id to UiInputSystem, which raises it again as OnInput;
 * AiInputSystem raises the same event from a routine. InputsHandler takes one id at a time and
 * reports success or failure with the whole card. SetAction has to come before Handle, which reads
 * the card.
 */
#include "minigames/dance/battle/input.h"

#include <algorithm>

#include "media/audio/audio_controller.h"
#include "minigames/dance/battle/game.h"

namespace Game::DanceClub::DanceBattle::Scripts {

REGISTER(UserInterface::InputAction);
REGISTER(InputSystems::UiInputSystem);
REGISTER(InputSystems::AiInputSystem);

namespace {

constexpr float kHopHeight = 1, kHopSeconds = 0.5f;

}  // namespace

namespace UserInterface {

void InputAction::Button_OnClick() {
  if (!Interactable) return;
  AudioController::PlaySound(_clickSound);
  OnInput(ActionId);
}

}  // namespace UserInterface

namespace InputSystems {

void UiInputSystem::OnCreated() {
  for (const Ref<UserInterface::InputAction>& input : _inputs) input->OnInput.Add(this, &UiInputSystem::Button_OnInput);
}

void UiInputSystem::Button_OnInput(int actionID) {
  // The fingers go first, so that a tutorial started by a listener of OnInput is not wiped
  // straight away.
  _inputTutorial->ClearAll();
  OnInput(actionID);
}

bool UiInputSystem::HasButtonFor(int id) const {
  return std::ranges::find(_inputs, id, [](const Ref<UserInterface::InputAction>& input) { return input->ActionId; }) !=
         _inputs.end();
}

void UiInputSystem::ShuffleButtons() {
  for (const Ref<UserInterface::InputAction>& input : _inputs) input->Interactable = false;
  Random::Shuffle(_inputs);
  std::vector<Vec3> places;
  // All places are noted before any hop begins. With the shuffled order A, B, C, A goes to B's
  // place, B to C's and C to A's, so with two or more buttons none stays put.
  for (const Ref<UserInterface::InputAction>& input : _inputs) places.push_back(input->GetNode()->Position());
  Sequence hops(this);
  for (size_t i = 0; i < _inputs.size(); ++i)
    hops.Insert(0, Tween::Jump(_inputs[i]->GetNode(), places[(i + 1) % places.size()], kHopHeight, 1, kHopSeconds));
  hops.Then(this, [this] {
    for (const Ref<UserInterface::InputAction>& input : _inputs) input->Interactable = true;
  });
  AudioController::PlaySound("SFX_move_buttons");
}

void UiInputSystem::ActivateTutorial(const Core::ActionDanceBattle& card) {
  for (const int id : card.IDs) {
    const auto button =
        std::ranges::find(_inputs, id, [](const Ref<UserInterface::InputAction>& input) { return input->ActionId; });
    if (button != _inputs.end()) _inputTutorial->ActivateNewTutorial((*button)->GetNode());
  }
}

Routine AiInputSystem::Input() {
  co_await Seconds(_delayForInput);
  while (true) {
    // The local copy keeps the list of moves valid while the loop runs, even if the last tap makes
    // the process move on to its next card.
    const Core::Card card = _actionsProvider->GetAction(_gameProcess->ActionIndex());
    for (const int id : card->IDs) OnInput(id);
    co_await Seconds(_delayForInput);
  }
}

}  // namespace InputSystems

namespace Core {

void InputsHandler::SetAction(Card card) {
  _actionDanceBattle = std::move(card);
  // A working copy: Handle removes moves from it, while the card stays whole for the events.
  _actionIDs = _actionDanceBattle->IDs;
  _window.Kill();
}

void InputsHandler::Handle(int actionID) {
  // For moves 3 and 7, either may come first. Tapping 3 opens the window and leaves 7; a second 3
  // is no longer found and counts as wrong.
  if (_actionDanceBattle->IDs.size() > 1 && !_window.IsActive())
    _window = Tween::After(this, _durationForMultiTap, [this] { HandleAsIncorrect(); });
  const auto expected = std::ranges::find(_actionIDs, actionID);
  if (expected == _actionIDs.end()) {
    _window.Kill();
    HandleAsIncorrect();
    return;
  }
  _actionIDs.erase(expected);
  if (!_actionIDs.empty()) return;
  // Closed before the event, or the window would later report a failure for a card already
  // answered.
  _window.Kill();
  HandleAsCorrect();
}

void InputsHandler::HandleAsCorrect() { OnSucceededInput(_actionDanceBattle); }

void InputsHandler::HandleAsIncorrect() { OnWrongInput(_actionDanceBattle); }

}  // namespace Core
}  // namespace Game::DanceClub::DanceBattle::Scripts
