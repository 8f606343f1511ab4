// Who tells a doll to run: keys, buttons, the opponent's own mind, or the way back to her starting place.
#pragma once

#include "engine/input/finger_events.h"
#include "minigames/water/volleyball/body_states.h"

namespace Game::WaterClub::Volleyball::Scripts {

struct IInputSystem {
  virtual ~IInputSystem() = default;
  virtual float Horizontal() const = 0;  // 1 is towards the net, -1 away
};

class KeyboardInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(KeyboardInputSystem, Component);

  float Horizontal() const override;
};

// Held while a finger is on it, wherever that finger landed.
class InputButton : public Component, public HoverListener {
 public:
  AUTHORED(InputButton, Component, _direction);

  float Direction() const { return _fingersInside > 0 ? _direction : 0; }
  void OnFingerEnter(const FingerEvent&) override { ++_fingersInside; }
  void OnFingerExit(const FingerEvent&) override { --_fingersInside; }

 private:
  float _direction = 0;
  int _fingersInside = 0;
};

class UiInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(UiInputSystem, Component, _buttons);

  float Horizontal() const override;

 private:
  std::vector<Ref<InputButton>> _buttons;
};

class CombinedInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(CombinedInputSystem, Component);

  float Horizontal() const override;

  std::vector<Ref<IInputSystem>> inputSystems;
};

// While it is enabled, the body on its node runs as the input says.
class InputSystemToMovementCommand : public Component {
 public:
  AUTHORED(InputSystemToMovementCommand, Component);

  void Initialize(Ref<IInputSystem> inputSystem) { _inputSystem = inputSystem; }
  void Enable() { SetEnabled(true); }
  void PauseAndStopMovement();

 private:
  void OnFrame() override;
  void HandleMovementStart();
  void HandleMovementComplete() { Get<CharacterStateMachine>()->Enter<IdleState>(); }

  Ref<IInputSystem> _inputSystem;
  float _direction = 0;
};

// A run to some x. It is over on reaching it or on passing it: a long frame may leap the place.
class Errand {
 public:
  void Begin(float from, float to) { _to = to, _way = SignOf(to - from); }
  float Way() const { return _way; }  // along the world's x; 0 when there is nowhere to go
  // True once.
  bool Arrive(float x, float tolerance);

 private:
  float _to = 0, _way = 0;
};

// The opponent's input: she runs to where she thinks the ball will come down.
class EnemyMovementController : public Component, public IInputSystem {
 public:
  AUTHORED(EnemyMovementController, Component, _distanceDifference);

  void SetTargetPoint(Ref<Node> target) { _errand.Begin(GetNode()->Position().x, target->Position().x); }
  float Horizontal() const override { return -_errand.Way(); }

 private:
  void OnCreated() override { Get<InputSystemToMovementCommand>()->Initialize(this); }
  void OnPhysicsStep() override { _errand.Arrive(GetNode()->Position().x, _distanceDifference); }

  float _distanceDifference = 0.1f;
  Errand _errand;
};

// Runs her back to her starting place after a point.
class PositionReset : public Component {
 public:
  AUTHORED(PositionReset, Component, _distanceDifference, _sign);

  void EnableReset(Ref<Node> target);

 private:
  void OnPhysicsStep() override;

  float _distanceDifference = 0.1f;
  float _sign = 1;  // 1 for a doll who faces left
  Errand _errand;
};

}  // namespace Game::WaterClub::Volleyball::Scripts
