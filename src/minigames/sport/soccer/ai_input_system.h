// The opponent's mind: a behaviour tree that works the same controls as the player has. The stored difficulty picks
// one of three ways to play, anew in every frame.
#pragma once

#include "minigames/sport/soccer/ai_nodes.h"

namespace Game::SportClub::Soccer::Scripts {

class AiInputSystem : public Component, public IInputSystem, public AiModule::IInputSystemCaller {
 public:
  AUTHORED(AiInputSystem, Component, _directionFlipper);

  void Initialize(AiModule::AiTargets aiTargets, Ref<IGameStatusProvider> gameStatusProvider,
                  Ref<PlayerPositionReset> playerPositionReset);

  float HorizontalInput() const override { return _input; }
  void SetHorizontalInput(float input) override { _input = input; }
  void Jump() override { OnJump(); }
  void ForwardKick() override { OnForwardKick(); }
  void UpKick() override { OnUpKick(); }

 private:
  using NodePtr = AiModule::Tree::NodePtr;
  struct Band;

  void OnFrame() override;
  void GameStatusProvider_OnChanged(GameStatus status);
  NodePtr Play();
  NodePtr PlayIn(const Band& band);
  NodePtr WithJumps(NodePtr run, NodePtr kick);

  Ref<DirectionFlipper> _directionFlipper;
  AiModule::Situation _now;
  NodePtr _rootBehaviourTree;
  NodePtr _jump;  // one for all branches, which so share its cooldown
  Ref<AiModule::TimerConditionNode> _timerConditionNode;
  float _input = 0;
};

}  // namespace Game::SportClub::Soccer::Scripts
