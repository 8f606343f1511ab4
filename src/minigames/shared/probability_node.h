// A leaf of a behaviour tree that succeeds by chance, drawn anew each time.
#pragma once

#include "toolkit/behavior_tree/behavior_tree.h"

namespace Game::SportClub::Soccer::Scripts::AiModule {

class ProbabilityNode : public Game::Scripts::BehaviorTree::Node {
 public:
  explicit ProbabilityNode(float probability) : _probability(probability) {}

  Game::Scripts::BehaviorTree::TaskStatus Evaluate() override {
    using enum Game::Scripts::BehaviorTree::TaskStatus;
    return Random::Float() < _probability ? Success : Failure;
  }

 private:
  float _probability;
};

}  // namespace Game::SportClub::Soccer::Scripts::AiModule
