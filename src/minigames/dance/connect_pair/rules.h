// The rules of the remote's main buttons: pairs that cost a move, bonuses that cost none, the moves bar, and the
// first visit's finger that leads through the first round.
#pragma once

#include "minigames/dance/connect_pair/remote.h"
#include "minigames/shared/input_tutorial.h"

class CollectorCounterView;

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace Game::DanceClub::ConnectPair::Scripts {

namespace UserInterface {

// The moves left, as a number and as a bar that shrinks towards its least size.
class MovesProgressBar : public Component {
 public:
  AUTHORED(MovesProgressBar, Component, _filler, _fillerMinSize, _fillerMaxSize, _text, _fillerTweenDuration);

  void Initialize(int maxMovesCount);
  void UpdateProgressBar(int currentMoves);

 private:
  Ref<UiRect> _filler;
  Vec2 _fillerMinSize, _fillerMaxSize;
  Ref<Label> _text;
  float _fillerTweenDuration = 0.25f;
  Tween _tween;
  int _maxMovesCount = 0;
};

}  // namespace UserInterface

namespace Core {

using RemoteControlModule::InputButton;

class InputButtonClickHandler;

class InputTypeHandler : public Component {
 public:
  AUTHORED(InputTypeHandler, Component);

  virtual Core::InputType InputType() const = 0;
  virtual void Handle(Ref<InputButton> button) = 0;
  void Initialize(Ref<InputButtonClickHandler> handler) { _inputButtonClickHandler = handler; }

 protected:
  Ref<InputButtonClickHandler> _inputButtonClickHandler;
};

class PairInputTypeHandler : public InputTypeHandler {
 public:
  AUTHORED(PairInputTypeHandler, InputTypeHandler);

  Core::InputType InputType() const override { return InputType::Pair; }
  void Handle(Ref<InputButton> button) override;
  void Initialize(Ref<UserInterface::MovesProgressBar> bar) { _movesProgressBar = bar; }
  void UpdateState(int pairs, int moves, ButtonPairMapping mapping);
  void UpdateMovesText() { _movesProgressBar->UpdateProgressBar(_currentMoves); }
  void IncreaseCurrentMoves();
  int CurrentMoves() const { return _currentMoves; }
  int CurrentPairs() const { return _currentPairs; }

 private:
  static constexpr float kSecondsToJudge = 0.5f;
  static constexpr std::array _correctSounds{"zumclub_16", "zumclub_17", "zumclub_20", "zumclub_21"};
  static constexpr std::array _wrongSounds{"zumclub_9", "zumclub_10", "zumclub_11", "zumclub_12"};

  void Judge();

  std::vector<Ref<InputButton>> _selectedInputButtonsButtons;
  ButtonPairMapping _buttonAndPairMapping;
  std::vector<Ref<IPairObject>> _selectedPairObjects;
  int _currentPairs = 0, _currentMoves = 0;
  Ref<UserInterface::MovesProgressBar> _movesProgressBar;
};

// What the three bonuses share: the remote rests for a second, the icon shows for half of it and the button is used up.
class BonusInputTypeHandler : public InputTypeHandler {
 public:
  AUTHORED(BonusInputTypeHandler, InputTypeHandler);

  void Handle(Ref<InputButton> button) override;

 protected:
  static constexpr float kSecondsShown = 0.5f, kSecondsOfRest = 1;

  virtual void OnClicked(Ref<InputButton>) {}
  virtual void OnUsed(Ref<InputButton>) {}
};

class PlusOneBonusInputTypeHandler : public BonusInputTypeHandler {
 public:
  AUTHORED(PlusOneBonusInputTypeHandler, BonusInputTypeHandler, _pairInputTypeHandler);

  Core::InputType InputType() const override { return InputType::Bonus_Plus_Move; }

 private:
  void OnUsed(Ref<InputButton>) override { _pairInputTypeHandler->IncreaseCurrentMoves(); }

  Ref<PairInputTypeHandler> _pairInputTypeHandler;
};

class DiamondInputTypeHandler : public BonusInputTypeHandler {
 public:
  AUTHORED(DiamondInputTypeHandler, BonusInputTypeHandler);

  Core::InputType InputType() const override { return InputType::Diamond; }
  void Initialize(Ref<CollectorCounterView> counter, int reward);

 private:
  void OnUsed(Ref<InputButton>) override;

  Ref<CollectorCounterView> _collectorCounterView;
  int _reward = 5;
};

class FunInputTypeHandler : public BonusInputTypeHandler {
 public:
  AUTHORED(FunInputTypeHandler, BonusInputTypeHandler, _particleSystem);

  Core::InputType InputType() const override { return InputType::Fun; }

 private:
  void OnClicked(Ref<InputButton>) override;

  Ref<Particles> _particleSystem;
};

// Hands each click on a main button to the handler of what it hides, unless the remote is resting. Once the game is
// over the remote rests for good.
class InputButtonClickHandler : public Component {
 public:
  AUTHORED(InputButtonClickHandler, Component, _inputTypeHandlers, _pairInputTypeHandler);

  void Initialize(std::vector<Ref<InputButton>> buttons, Ref<UserInterface::MovesProgressBar> bar);
  void UpdateState(int pairs, int moves, ButtonPairMapping mapping);
  void DisableInputsForAWhile(float seconds);
  void DisableInputs();
  void NotifyRoundComplete();
  void NotifyGameComplete();
  bool InputsDisabled() const { return _inputsDisabled; }
  bool IsGameComplete() const { return _gameComplete; }
  Ref<Core::PairInputTypeHandler> PairInputTypeHandler() const { return _pairInputTypeHandler; }

  Event<> OnRoundComplete;
  Event<> OnGameComplete;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void InputButton_OnClicked(Ref<InputButton> button);

  std::vector<Ref<InputTypeHandler>> _inputTypeHandlers;
  Ref<Core::PairInputTypeHandler> _pairInputTypeHandler;
  std::vector<Ref<InputButton>> _inputButtons;
  bool _inputsDisabled = false;
  bool _gameComplete = false;
  Tween _enabling;
};

struct Bonus {
  RECORD(InputType, Sprite);

  Core::InputType InputType = Core::InputType::Bonus_Plus_Move;
  Asset<Picture> Sprite;
};

class InputButtonBonusInitializer : public Component {
 public:
  AUTHORED(InputButtonBonusInitializer, Component, _bonuses, _dataRepository);

  void InitializeBonus(Ref<InputButton> button);

 private:
  void CheckAuthoring() override;

  std::vector<Bonus> _bonuses;
  Ref<DataRepository> _dataRepository;
};

// The first visit: a finger points at one button at a time, the two of the first doll, then those of the next, and
// only that button can be pressed. After the last one it is done for good.
class Tutorial : public Component {
 public:
  static constexpr std::string_view TUTORIAL_KEY = "ConnectPair_Tutorial";

  AUTHORED(Tutorial, Component, _inputTutorial);

  // Whatever is stored under the key counts.
  static bool IsTutorialCompleted();
  void Initialize(std::vector<Ref<InputButton>> buttons);
  void Handle(const ButtonPairMapping& mapping);

 private:
  void OnDestroyed() override { Unsubscribe(); }
  void HandleStep();
  void InputButton_OnClicked(Ref<InputButton> button);
  void MarkAsCompletedTutorial();
  void Unsubscribe();

  Ref<DanceBattle::Scripts::InputSystems::InputTutorial> _inputTutorial;
  std::vector<Ref<InputButton>> _inputButtons;
  Ref<InputButton> _current;
  std::deque<int> _buttonsOrder;
};

}  // namespace Core

}  // namespace Game::DanceClub::ConnectPair::Scripts
