// The opponent's mind: a behaviour tree that works the same controls as the player has. The difficulty picks one of
// three ways to play, anew in every frame: up to a third she only defends, then she also attacks, kicking forward, and
// above two thirds she engages from further off and kicks up.
#pragma once

#include "minigames/sport/soccer/ai_nodes.h"

namespace Game::SportClub::Soccer::Scripts {

class AiInputSystem : public Component,
                      public IInputSystem,
                      public AiModule::IInputSystemCaller,
                      public AiModule::ICoroutineRunner {
 public:
  AUTHORED(AiInputSystem, Component, _directionFlipper);

  void Initialize(AiModule::AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                  Ref<PlayerPositionReset> playerPositionReset,
                  std::shared_ptr<const IDifficultyProvider> difficultyProvider);

  float HorizontalInput() const override { return _horizontalInput; }
  void SetHorizontalInput(float input) override { _horizontalInput = input; }
  void Jump() override { OnJump(); }
  void ForwardKick() override { OnForwardKick(); }
  void UpKick() override { OnUpKick(); }
  void RunCoroutine(Routine routine) override { StartRoutine(std::move(routine)); }

 private:
  using NodePtr = AiModule::Tree::NodePtr;
  struct Band;

  void OnFrame() override;
  void GameStatusProvider_OnChanged(GameStatus status);
  NodePtr PlayIn(const Band& band);
  NodePtr DefendTerritory(const Band& band);
  NodePtr WithJumps(NodePtr run, NodePtr kick);

  Ref<DirectionFlipper> _directionFlipper;
  NodePtr _rootBehaviourTree;
  AiModule::AiTargets _aiTargets;
  std::shared_ptr<const IDifficultyProvider> _difficultyProvider;
  Ref<AiModule::TimerConditionNode> _timerConditionNode;
  NodePtr _jump;  // one for every branch, which so share its cooldown
  float _horizontalInput = 0;
};

}  // namespace Game::SportClub::Soccer::Scripts
