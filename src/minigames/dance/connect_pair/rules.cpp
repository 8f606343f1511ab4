/*
 * Routes clicks on the remote's buttons and keeps count of pairs and moves.
 * InputButtonClickHandler drops a click while inputs are disabled and otherwise passes it to the
 * first handler whose InputType matches. The pair handler gathers two buttons, spends a move,
 * judges them after a delay and reports a finished round or game back to the click handler, which
 * blocks input and raises the event. Initialize has to come before UpdateState, because
 * UpdateState writes to the moves bar. Tutorial listens to the same button events on its own and
 * enables one button at a time.
 */
#include "minigames/dance/connect_pair/rules.h"

#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameflow/flights/collector_counter_view.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"

namespace Game::DanceClub::ConnectPair::Scripts {

REGISTER(UserInterface::MovesProgressBar);
REGISTER(Core::DataRepository);
REGISTER(Core::InputTypeHandler);
REGISTER(Core::PairInputTypeHandler);
REGISTER(Core::BonusInputTypeHandler);
REGISTER(Core::PlusOneBonusInputTypeHandler);
REGISTER(Core::DiamondInputTypeHandler);
REGISTER(Core::FunInputTypeHandler);
REGISTER(Core::InputButtonClickHandler);
REGISTER(Core::InputButtonBonusInitializer);
REGISTER(Core::Tutorial);

namespace UserInterface {

// The bar jumps to full size here. The old tween is killed first, or it would go on resizing the
// filler afterwards.
void MovesProgressBar::Initialize(int maxMovesCount) {
  _maxMovesCount = maxMovesCount;
  _text->text = std::to_string(maxMovesCount);
  _tween.Kill();
  _filler->SetSize(_fillerMaxSize);
}

void MovesProgressBar::UpdateProgressBar(int currentMoves) {
  _text->text = std::to_string(currentMoves);
  _tween.Kill();
  // With 3 of 12 moves the share is 0.25, so a width between 20 and 100 becomes 40. A bonus can
  // lift the moves to 13 of 12: the text then says 13 while the clamped bar stays full. A maximum
  // of zero gives the least size instead of a division by zero.
  const float share =
      _maxMovesCount > 0 ? Saturate(static_cast<float>(currentMoves) / static_cast<float>(_maxMovesCount)) : 0.f;
  const Vec2 to = _fillerMinSize + (_fillerMaxSize - _fillerMinSize) * share;
  // The tween reads the filler's present size, so a bar interrupted halfway carries on from where
  // it stands.
  _tween = Tween::To<Vec2>(
      _filler, [filler = _filler] { return filler->OwnSize(); },
      [filler = _filler](Vec2 size) { filler->SetSize(size); }, to, _fillerTweenDuration);
}

}  // namespace UserInterface

namespace Core {

using RemoteControlModule::ActiveInputButton;
using RemoteControlModule::NotActiveInputButtonState;

// A null result means the button has no pair object; PairInputTypeHandler::Handle relies on that.
Ref<IPairObject> ButtonPairMapping::Find(int id) const {
  const auto entry = std::ranges::find(_entries, id, &Entry::first);
  return entry == _entries.end() ? nullptr : entry->second;
}

void DataRepository::RegisterCharacterSkin(int id, CharacterSkin skin) {
  // emplace keeps an entry that is already there, so a second skin for the same button throws
  // instead of replacing the first.
  if (!_characterSkins.emplace(id, std::move(skin)).second)
    throw std::invalid_argument("button " + std::to_string(id) + " already hides a doll");
}

void DataRepository::RegisterSpriteInputType(int id, Asset<Picture> sprite) {
  if (!_spritesInputType.emplace(id, sprite).second)
    throw std::invalid_argument("button " + std::to_string(id) + " already hides a bonus");
}

// Both lookups use at(), which throws std::out_of_range for an id that was never registered.
const CharacterSkin& DataRepository::ProvideCharacterSkin(int id) const { return _characterSkins.at(id); }
Asset<Picture> DataRepository::ProvideSprite(int id) const { return _spritesInputType.at(id); }

// Ids can be registered again only after this; otherwise the register methods throw on the
// repeated id.
void DataRepository::ClearAllData() {
  _characterSkins.clear();
  _spritesInputType.clear();
}

// Sets the counts without touching the bar; the click handler calls UpdateMovesText right after.
void PairInputTypeHandler::UpdateState(int pairs, int moves, ButtonPairMapping mapping) {
  _currentPairs = pairs;
  _currentMoves = moves;
  _buttonAndPairMapping = std::move(mapping);
  _selectedInputButtonsButtons.clear();
  _selectedPairObjects.clear();
}

void PairInputTypeHandler::IncreaseCurrentMoves() {
  ++_currentMoves;
  UpdateMovesText();
}

// Collects up to two different buttons. Further presses are ignored until Judge empties the
// selection, and pressing the same button twice cannot make a pair.
void PairInputTypeHandler::Handle(Ref<InputButton> button) {
  if (_selectedInputButtonsButtons.size() >= 2 ||
      std::ranges::find(_selectedInputButtonsButtons, button) != _selectedInputButtonsButtons.end())
    return;
  button->Select();
  _selectedInputButtonsButtons.push_back(button);
  // A button without a pair object still fills one of the two places, so the attempt costs a move
  // and is judged wrong.
  if (const Ref<IPairObject> pairObject = _buttonAndPairMapping.Find(button->ID)) {
    pairObject->Select();
    _selectedPairObjects.push_back(pairObject);
  }
  if (_selectedInputButtonsButtons.size() < 2) return;
  // The move is spent at the second press, whether or not the pair turns out right.
  --_currentMoves;
  UpdateMovesText();
  Tween::After(this, kSecondsToJudge, [this] { Judge(); });
}

void PairInputTypeHandler::Judge() {
  // Identifiers are compared, not objects: buttons 3 and 7 match if both lead to identifier 2. The
  // size check comes first because an unmapped button leaves fewer than two objects.
  if (_selectedPairObjects.size() == 2 &&
      _selectedPairObjects[0]->Identifier() == _selectedPairObjects[1]->Identifier()) {
    for (const Ref<InputButton>& button : _selectedInputButtonsButtons) {
      button->Enter<NotActiveInputButtonState>();
      button->PlayHighlightParticle();
    }
    --_currentPairs;
    AudioController::PlaySound("SFX_right_pair");
    VoicePlayer::PlayVoiceIfSoundsNotPlaying(Random::Pick(_correctSounds));
  } else {
    AudioController::PlaySound("SFX_wrong_pair");
    VoicePlayer::PlayVoiceIfSoundsNotPlaying(Random::Pick(_wrongSounds));
  }
  // exchange empties the member list before the loop runs, so the next selection starts from
  // nothing.
  for (const Ref<InputButton>& button : std::exchange(_selectedInputButtonsButtons, {})) button->DeSelect();
  for (const Ref<IPairObject>& pairObject : std::exchange(_selectedPairObjects, {})) pairObject->DeSelect();
  // Pairs are checked before moves: when the last move finds the last pair, both counts are zero
  // and the round is won, not lost.
  if (_currentPairs == 0) {
    _inputButtonClickHandler->NotifyRoundComplete();
  } else if (_currentMoves == 0) {
    _inputButtonClickHandler->NotifyGameComplete();
  }
}

// The rest of 1 second outlasts the 0.5 seconds the icon shows, so the bonus normally takes effect
// before another press is accepted. OnClicked runs at the press, OnUsed only after the delay.
void BonusInputTypeHandler::Handle(Ref<InputButton> button) {
  _inputButtonClickHandler->DisableInputsForAWhile(kSecondsOfRest);
  button->Select();
  OnClicked(button);
  Tween::After(this, kSecondsShown, [this, button] {
    // Pressed just before the moves ran out, it comes too late: the end is final, and what it would give is not shown.
    if (_inputButtonClickHandler->IsGameComplete()) return;
    button->DeSelect();
    button->Enter<NotActiveInputButtonState>();
    OnUsed(button);
  });
}

void DiamondInputTypeHandler::Initialize(Ref<CollectorCounterView> counter, int reward) {
  _collectorCounterView = counter;
  _reward = reward;
}

void DiamondInputTypeHandler::OnUsed(Ref<InputButton>) {
  _collectorCounterView->PlayCollectAnimation(_reward, Vec3(0));
}

void FunInputTypeHandler::OnClicked(Ref<InputButton>) { _particleSystem->Play(); }

void InputButtonClickHandler::OnCreated() {
  // The base Initialize is called here. The pair and diamond handlers have overloads of the same
  // name that take other arguments and are called separately.
  for (const Ref<InputTypeHandler>& handler : _inputTypeHandlers) handler->Initialize(this);
}

void InputButtonClickHandler::OnDestroyed() {
  // Removes this listener so that no button calls a destroyed handler. A button may already be
  // gone by now, hence the check.
  for (const Ref<InputButton>& button : _inputButtons)
    if (button) button->OnClicked.Remove(this);
}

void InputButtonClickHandler::Initialize(std::vector<Ref<InputButton>> buttons,
                                         Ref<UserInterface::MovesProgressBar> bar) {
  _pairInputTypeHandler->Initialize(bar);
  _inputButtons = std::move(buttons);
  for (const Ref<InputButton>& button : _inputButtons)
    button->OnClicked.Add(this, &InputButtonClickHandler::InputButton_OnClicked);
}

void InputButtonClickHandler::UpdateState(int pairs, int moves, ButtonPairMapping mapping) {
  _pairInputTypeHandler->UpdateState(pairs, moves, std::move(mapping));
  _pairInputTypeHandler->UpdateMovesText();
  // A finished game still takes the new numbers, but its inputs stay blocked; nothing in this
  // class resets the flag.
  if (_gameComplete) return;
  _enabling.Kill();
  _inputsDisabled = false;
}

// A new rest replaces the running one. Two rests of 1 second begun at 0 and 0.4 end at 1.4;
// without the kill, the first timer would enable inputs at 1.
void InputButtonClickHandler::DisableInputsForAWhile(float seconds) {
  _inputsDisabled = true;
  _enabling.Kill();
  _enabling = Tween::After(this, seconds, [this] { _inputsDisabled = false; });
}

// A rest that a bonus began does not outlast a won round or the end.
void InputButtonClickHandler::DisableInputs() {
  _enabling.Kill();
  _inputsDisabled = true;
}

void InputButtonClickHandler::NotifyRoundComplete() {
  // Inputs are blocked before the event, so a listener that calls UpdateState at once leaves them
  // enabled for the next round. The other order would block them again.
  DisableInputs();
  OnRoundComplete();
}

void InputButtonClickHandler::NotifyGameComplete() {
  // exchange sets the flag and returns its old value, so the end is announced once however often
  // this is called.
  if (std::exchange(_gameComplete, true)) return;
  DisableInputs();
  OnGameComplete();
}

void InputButtonClickHandler::InputButton_OnClicked(Ref<InputButton> button) {
  if (_inputsDisabled) return;
  for (const Ref<InputTypeHandler>& handler : _inputTypeHandlers) {
    if (handler->InputType() == button->InputType) {
      handler->Handle(button);
      return;
    }
  }
}

void InputButtonBonusInitializer::CheckAuthoring() {
  if (_bonuses.empty()) throw std::invalid_argument("the remote needs a bonus to hide");
}

// Icon and input type come from the same pick, so they agree. The repository throws if the button
// already has a sprite, before its type is set.
void InputButtonBonusInitializer::InitializeBonus(Ref<InputButton> button) {
  const Bonus& bonus = Random::Pick(_bonuses);
  _dataRepository->RegisterSpriteInputType(button->ID, bonus.Sprite);
  button->InputButtonInitializer->Initialize(bonus.InputType);
}

bool Tutorial::IsTutorialCompleted() { return Settings::Has(TUTORIAL_KEY); }

void Tutorial::Initialize(std::vector<Ref<InputButton>> buttons) {
  _inputButtons = std::move(buttons);
  for (const Ref<InputButton>& button : _inputButtons) button->OnClicked.Add(this, &Tutorial::InputButton_OnClicked);
}

// Sorting by identifier puts the buttons of one pair side by side. If buttons 1 and 3 belong to
// pair 2, and 2 and 4 to pair 1, the order is 2, 4, 1, 3.
void Tutorial::Handle(const ButtonPairMapping& mapping) {
  std::vector<ButtonPairMapping::Entry> entries = mapping.Entries();
  std::ranges::stable_sort(entries, {},
                           [](const ButtonPairMapping::Entry& entry) { return entry.second->Identifier(); });
  _buttonsOrder.clear();
  for (const ButtonPairMapping::Entry& entry : entries) _buttonsOrder.push_back(entry.first);
  // All buttons go inactive first; HandleStep then wakes the one whose turn it is.
  for (const Ref<InputButton>& button : _inputButtons) button->Enter<NotActiveInputButtonState>();
  HandleStep();
}

void Tutorial::HandleStep() {
  // An empty mapping also ends here, marking the tutorial completed at once.
  if (_buttonsOrder.empty()) {
    MarkAsCompletedTutorial();
    return;
  }
  const int id = _buttonsOrder.front();
  _buttonsOrder.pop_front();
  // The result is dereferenced directly, so each id in the mapping must belong to a button passed
  // to Initialize.
  _current = *std::ranges::find(_inputButtons, id, [](const Ref<InputButton>& button) { return button->ID; });
  _current->Enter<ActiveInputButton>();
  _inputTutorial->ActivateNewTutorial(_current->GetNode());
}

void Tutorial::InputButton_OnClicked(Ref<InputButton> button) {
  if (button != _current) return;
  _inputTutorial->ClearAll();
  HandleStep();
}

// Unsubscribing first keeps later clicks from advancing the steps. The stored key is what
// IsTutorialCompleted looks for.
void Tutorial::MarkAsCompletedTutorial() {
  Unsubscribe();
  _current = nullptr;
  Settings::SetInt(TUTORIAL_KEY, 1);
  Settings::Flush();
}

void Tutorial::Unsubscribe() {
  for (const Ref<InputButton>& button : _inputButtons)
    if (button) button->OnClicked.Remove(this);
}

}  // namespace Core

}  // namespace Game::DanceClub::ConnectPair::Scripts
