// The sources that steer the player's doll, and the one that walks either doll back after a goal.
#pragma once

#include "minigames/sport/soccer/soccer_player.h"

namespace engine {
class Button;
class Canvas;
class FingerRelay;
}  // namespace engine

namespace Game::SportClub::Soccer::Scripts {

// A and D run, Q kicks forward, E kicks up, Space jumps.
class StandaloneInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(StandaloneInputSystem, Component);

  float HorizontalInput() const override;

 private:
  void OnFrame() override;
};

class UiInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(UiInputSystem, Component, _leftButton, _rightButton, _jumpButton, _forwardKickButton, _upKickButton,
           _graphicRaycaster);

  void Initialize(Ref<IGameStatusProvider> gameStatusProvider);
  float HorizontalInput() const override { return float(_rightButtonPressed) - float(_leftButtonPressed); }

 private:
  void OnCreated() override;
  void Track(Ref<FingerRelay> control, bool UiInputSystem::* pressed);

  Ref<FingerRelay> _leftButton, _rightButton;
  Ref<Button> _jumpButton, _forwardKickButton, _upKickButton;
  Ref<Canvas> _graphicRaycaster;
  bool _leftButtonPressed = false, _rightButtonPressed = false;
};

// Several sources as one, with a switch.
class CombinedInputSystem : public Object, public IInputSystem {
 public:
  explicit CombinedInputSystem(std::vector<Ref<IInputSystem>> inputSystems);

  float HorizontalInput() const override;

  bool IsActive = true;

 private:
  std::vector<Ref<IInputSystem>> _inputSystems;
};

// Runs her to her starting point while it is enabled, and disables itself there.
class PlayerPositionReset : public Component, public IInputSystem {
 public:
  AUTHORED(PlayerPositionReset, Component, _initialDirection, _directionFlipper);

  void Initialize(Vec3 targetPosition, Ref<SoccerPlayer> soccerPlayer);
  float HorizontalInput() const override { return _input; }

  Event<> OnPositionReached;

 private:
  void OnEnabled() override { _direction = Remaining() > 0 ? 1 : -1; }
  void OnDisabled() override;
  void OnFrame() override;
  float Remaining() const { return _targetPosition.x - GetNode()->Position().x; }

  Direction _initialDirection = Direction::Right;
  Ref<DirectionFlipper> _directionFlipper;
  Vec3 _targetPosition{};
  float _direction = 0, _input = 0;
};

}  // namespace Game::SportClub::Soccer::Scripts
