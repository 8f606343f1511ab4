// The leaves of the opponent's behaviour tree.
#pragma once

#include "minigames/water/slide/input_systems.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline EnemyAI {

namespace Tree = ::Game::Scripts::BehaviorTree;

// Succeeds once, and then fails for so many seconds.
class CooldownNode : public Tree::Node {
 public:
  // With isReady set, the first evaluation succeeds at once.
  CooldownNode(float time, Interfaces::ICoroutineRunner& runner, bool isReady)
      : _time(time), _runner(runner), _isReady(isReady) {}

  Tree::TaskStatus Evaluate() override {
    // Reads and clears the flag in one step, so a success uses up the readiness.
    if (!std::exchange(_isReady, false)) return Tree::TaskStatus::Failure;
    // Only a success starts the timer; failed evaluations do not prolong it. With a time of 2, a
    // success at second 0 is followed by failures until second 2.
    Interfaces::CoroutineRunnerExtensions::DelayedCall(_runner, _time, {this, [this] { _isReady = true; }});
    return Tree::TaskStatus::Success;
  }

 private:
  float _time;
  // Held by reference, so the runner must outlive the node.
  Interfaces::ICoroutineRunner& _runner;
  bool _isReady;
};

// Succeeds every time and sets no limit of its own; how often the opponent jumps is up to the
// nodes evaluated before it.
class JumpNode : public Tree::Node {
 public:
  explicit JumpNode(IInputSystemCaller& inputSystemCaller) : _inputSystemCaller(inputSystemCaller) {}

  Tree::TaskStatus Evaluate() override {
    _inputSystemCaller.Jump();
    return Tree::TaskStatus::Success;
  }

 private:
  IInputSystemCaller& _inputSystemCaller;
};

// Picks one of the four diagonals.
class RandomDirectionNode : public Tree::Node {
 public:
  explicit RandomDirectionNode(IInputSystemCaller& inputSystemCaller) : _inputSystemCaller(inputSystemCaller) {}

  Tree::TaskStatus Evaluate() override {
    _inputSystemCaller.SetDirection({RandomSign(), RandomSign()});
    return Tree::TaskStatus::Success;
  }

 private:
  // A draw of 0 becomes 1 and any other becomes -1. Zero is never returned, so the direction has
  // both components and is always a diagonal.
  static float RandomSign() { return Random::Int(-1, 1) == 0 ? 1 : -1; }

  IInputSystemCaller& _inputSystemCaller;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline EnemyAI
