// What steers a racer: keys and the stick for the player, and a small behaviour tree for the opponent.
#pragma once

#include "minigames/water/slide/race.h"
#include "toolkit/behavior_tree/behavior_tree.h"
#include "toolkit/patterns/coroutine_runner.h"

namespace engine {
class Button;
class Joystick;
}  // namespace engine

namespace Game::WaterClub::WaterSlide::Scripts::inline InputSystem {

struct IInputSystem {
  virtual ~IInputSystem() = default;
  virtual Vec2 Direction() const = 0;  // each axis from -1 to 1

  Event<> OnJump;
};

struct IInputSystemCaller {
  virtual ~IInputSystemCaller() = default;
  virtual void SetDirection(Vec2 direction) = 0;
  virtual void Jump() = 0;
};

class KeyboardInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(KeyboardInputSystem, Component);

  Vec2 Direction() const override { return _direction; }

 private:
  void OnFrame() override;

  Vec2 _direction;
};

class UIInputSystem : public Component, public IInputSystem {
 public:
  AUTHORED(UIInputSystem, Component, _joystick, _jumpButton);

  Vec2 Direction() const override;

 private:
  void OnCreated() override;

  Ref<Joystick> _joystick;
  Ref<Button> _jumpButton;
};

class CombinedInputSystem : public Object, public IInputSystem {
 public:
  explicit CombinedInputSystem(std::vector<Ref<IInputSystem>> inputSystems);

  Vec2 Direction() const override;

 private:
  std::vector<Ref<IInputSystem>> _inputSystems;
};

// Knows nothing of the track: she picks a new way every second, and jumps now and then.
class EnemyInputSystem : public Component,
                         public IInputSystem,
                         public IInputSystemCaller,
                         public Interfaces::ICoroutineRunner {
 public:
  AUTHORED(EnemyInputSystem, Component);

  void Initialize(Ref<IGameStateProvider> gameStateProvider);
  Vec2 Direction() const override { return _direction; }
  void SetDirection(Vec2 direction) override { _direction = direction; }
  void Jump() override { OnJump(); }
  void RunCoroutine(Routine routine) override { StartRoutine(std::move(routine)); }

 private:
  void OnFrame() override;

  ::Game::Scripts::BehaviorTree::NodePtr _rootNode;
  Vec2 _direction;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline InputSystem
