/*
 * Turns presses on coloured buttons into events that carry a colour id, and shows the time left on
 * a dial. A right press brings in the next button, if one is left, until the count for shuffling
 * is reached; from then on every press, right or wrong, deals the colours out anew. Initialize
 * must come before play, as it stores the source of the right colour and subscribes to the
 * buttons.
 */
#include "minigames/sport/hoops/controls.h"

#include "engine/ui/button.h"

namespace Game::SportClub::Hoops::Scripts {

REGISTER(InputButton);
REGISTER(UiInputsSystem);
REGISTER(InputPanel);
REGISTER(TimerView);
REGISTER(ScoreView);

constexpr float kHalfBlinkSeconds = 0.25f;
constexpr float kFullTurn = 360;

void InputButton::Initialize(int id) {
  ID = id;
  _colorImage->color = ColorData::GetColor(id);
  Get<Button>()->clicked.Add(this, [this] { OnClick(ID); });
}

void InputButton::SetColor(int id) {
  ID = id;
  // A new colour may come within the half second of a blink; killing the old one keeps two
  // sequences from scaling the same node.
  _blink.Kill();
  _blink = Sequence(this)
               .Append(Tween::Scale(GetNode(), 0, kHalfBlinkSeconds))
               .Call(this, [this] { _colorImage->color = ColorData::GetColor(ID); })
               .Append(Tween::Scale(GetNode(), 1, kHalfBlinkSeconds));
}

void UiInputsSystem::Initialize(Ref<ICurrentID> currentID) {
  _currentID = currentID;
  for (int id = 0; id < std::ssize(_inputButtons); ++id) {
    _inputButtons[id]->Initialize(id);
    _inputButtons[id]->OnClick.Add(this, &UiInputsSystem::InputButton_OnClick);
    _inputButtons[id]->GetNode()->ActivateIf(id == 0);
  }
}

void UiInputsSystem::ActivateFirstTutorial() {
  _isOpen = true;
  Introduce(0);
}

void UiInputsSystem::Close() {
  _isOpen = false;
  _inputTutorial->ClearAll();
}

void UiInputsSystem::InputButton_OnClick(int id) {
  if (!_isOpen) return;
  _inputTutorial->ClearAll();
  // The right colour is asked for before OnPressed, whose listener may move on to the next hoop.
  if (id == _currentID->CurrentID() && _counterForShuffle < _countForShuffle) Introduce(++_counterForShuffle);
  if (_counterForShuffle == _countForShuffle) ShuffleColors();
  OnPressed(id);
}

void UiInputsSystem::Introduce(int id) {
  if (id >= std::ssize(_inputButtons)) return;
  const Ref<Node> button = _inputButtons[id]->GetNode();
  button->Activate();
  _inputTutorial->ActivateNewTutorial(button, button);
}

void UiInputsSystem::ShuffleColors() {
  std::vector<int> ids;
  for (const Ref<InputButton>& button : _inputButtons) ids.push_back(button->ID);
  Random::Shuffle(ids);
  for (size_t i = 0; i < ids.size(); ++i) _inputButtons[i]->SetColor(ids[i]);
}

void TimerView::OnFrame() {
  if (!_timerInfoProvider) return;
  const float target = _timerInfoProvider->CurrentTime() / _timerInfoProvider->MaxTime();
  // At the default speed of 0.1 a second, a drop from 1 to 0.5 takes five seconds to show.
  _t = Approach(_t, target, (_t < target ? _maxSpeedIncrease : _maxSpeedDecrease) * Clock::Delta());
  _filler->SetFill(_t);
  _arrow->SetLocalAngle(Saturate(_t) * kFullTurn);
}

}  // namespace Game::SportClub::Hoops::Scripts
