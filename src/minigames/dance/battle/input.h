// How the dancers answer their cards: the player by the move buttons, the opponent at a steady pace, and the check
// of each answer, with the short window in which both moves of a two-move card must be tapped.
#pragma once

#include "minigames/dance/battle/actions.h"
#include "minigames/shared/input_tutorial.h"

namespace Game::DanceClub::DanceBattle::Scripts::Core {
class GameProcess;
}

namespace Game::DanceClub::DanceBattle::Scripts::InputSystems {

struct IInputSystem {
  virtual ~IInputSystem() = default;

  Event<int> OnInput;  // a move id
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::InputSystems

namespace Game::DanceClub::DanceBattle::Scripts::UserInterface {

// A move button. Its click is bound in the scene.
class InputAction : public Component {
 public:
  AUTHORED(InputAction, Component, _clickSound, ActionId, Interactable);
  BINDABLE(Button_OnClick);

  void Button_OnClick();

  int ActionId = 0;
  bool Interactable = true;
  Event<int> OnInput;

 private:
  std::string _clickSound;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::UserInterface

namespace Game::DanceClub::DanceBattle::Scripts::InputSystems {

class UiInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(UiInputSystem, Component, _inputs, _inputTutorial);

  // After a wrong answer: each button hops to the place of the next in a new order, and is still meanwhile.
  void ShuffleButtons();
  // Fingers over the buttons of the card's moves.
  void ActivateTutorial(const Core::ActionDanceBattle& card);
  void StopTutorial() { _inputTutorial->ClearAll(); }
  bool HasButtonFor(int id) const;

 private:
  void OnCreated() override;
  void Button_OnInput(int actionID);

  std::vector<Ref<UserInterface::InputAction>> _inputs;
  Ref<InputTutorial> _inputTutorial;
};

// Answers the current card whole, every `_delayForInput` seconds, and so never fails.
class AiInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(AiInputSystem, Component, _delayForInput, _actionsProvider);

  void Initialize(Ref<Core::GameProcess> gameProcess) { _gameProcess = gameProcess; }
  void Activate() { RestartRoutine(_input, Input()); }

 private:
  Routine Input();

  float _delayForInput = 1;
  Ref<Core::ActionsProvider> _actionsProvider;
  Ref<Core::GameProcess> _gameProcess;
  RoutineHandle _input;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::InputSystems

namespace Game::DanceClub::DanceBattle::Scripts::Core {

// Checks one dancer's taps against her current card.
class InputsHandler : public Object {
 public:
  explicit InputsHandler(Ref<Component> runner) : _runner(runner) {}

  void SetAction(Card card);
  void Handle(int actionID);
  // Closes a window that is still open, so that nothing more is raised.
  void Cancel() { _window.Kill(); }
  const Card& CurrentActionDanceBattle() const { return _actionDanceBattle; }

  Event<Card> OnSucceededInput;
  Event<Card> OnWrongInput;

 private:
  void HandleAsCorrect();
  void HandleAsIncorrect();

  static constexpr float _durationForMultiTap = 0.25f;

  Ref<Component> _runner;
  std::vector<int> _actionIDs;  // still to be tapped
  Card _actionDanceBattle;
  Tween _window;  // pending while a two-move card is half answered
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::Core
