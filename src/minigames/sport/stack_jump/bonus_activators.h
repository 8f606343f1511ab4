// What the three bonuses do when the doll lands on them.
#pragma once

#include "minigames/sport/stack_jump/character.h"
#include "minigames/sport/stack_jump/views.h"

// Only references to it are held here, so the full type can wait for the source file; GameLogic
// below is declared for the same reason.
class CollectorCounterView;

namespace Game::SportClub::StackJump::Scripts {

// Must be the same inline namespace that GameLogic is defined in, or this would declare a second,
// unrelated class.
inline namespace Core {
class GameLogic;
}

inline namespace BonusModule {

// Ask IsCanActivate before calling Activate: the three activators below ignore the type that
// Activate receives and would pay out their own reward for any bonus.
struct IBonusActivator {
  virtual ~IBonusActivator() = default;
  virtual bool IsCanActivate(BonusType type) const = 0;
  virtual void Activate(BonusType type) = 0;
};

// Chooses a happier landing when she touches a bonus on her way down.
class BonusCollector : public Component, public ContactListener {
 public:
  AUTHORED(BonusCollector, Component, _animatedTransitionToIdle);

  // Has to be called before she can touch a bonus, since OnTriggerEnter asks this activator about
  // each one.
  void Initialize(Ref<IBonusActivator> activator) { _bonusActivator = activator; }
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  static constexpr std::array _pickUpAnimations{"stack_heart_pickup", "stack_heart_pickup_2"};

  Ref<AnimatedTransitionToIdle> _animatedTransitionToIdle;
  Ref<IBonusActivator> _bonusActivator;
};

class DiamondBonusActivator : public Object, public IBonusActivator {
 public:
  DiamondBonusActivator(Ref<CollectorCounterView> counter, Ref<Node> character, Ref<Particles> particleSystem)
      : _collectorCounterView(counter), _character(character), _particleSystem(particleSystem) {}

  bool IsCanActivate(BonusType type) const override { return type == BonusType::Diamond; }
  void Activate(BonusType) override;

  // Counts diamonds, not pick-ups: three pick-ups make 30, even while the counter's animation is
  // still to come.
  int TotalCountCollected = 0;

 private:
  static constexpr int _count = 10;

  Ref<CollectorCounterView> _collectorCounterView;
  Ref<Node> _character;
  Ref<Particles> _particleSystem;
};

// Sets no limit of its own on how many hearts can be added; that is left to Health.
class HeartBonusActivator : public Object, public IBonusActivator {
 public:
  HeartBonusActivator(Ref<Health> health, Ref<Node> character, Ref<Particles> particleSystem)
      : _health(health), _character(character), _particleSystem(particleSystem) {}

  bool IsCanActivate(BonusType type) const override { return type == BonusType::Heart; }
  void Activate(BonusType) override;

 private:
  Ref<Health> _health;
  Ref<Node> _character;
  Ref<Particles> _particleSystem;
};

// She soars while eight pillows stack up beneath her.
class MegaJumpBonusActivator : public Object, public IBonusActivator {
 public:
  // Takes the Character herself where the other two take a node, because it has to switch her
  // state.
  MegaJumpBonusActivator(Ref<Camera> camera, Ref<Character> character, Ref<GameLogic> gameLogic,
                         Ref<ScoreView> scoreView)
      : _camera(camera), _character(character), _gameLogic(gameLogic), _scoreView(scoreView) {}

  bool IsCanActivate(BonusType type) const override { return type == BonusType::MegaJump; }
  void Activate(BonusType) override;

 private:
  // Runs on the game logic but uses this object's members until it ends, so the activator must
  // outlive it.
  Routine StackUp();

  Ref<Camera> _camera;
  Ref<Character> _character;
  Ref<GameLogic> _gameLogic;
  Ref<ScoreView> _scoreView;
};

}  // namespace BonusModule
}  // namespace Game::SportClub::StackJump::Scripts
