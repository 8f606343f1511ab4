// The leaves of the opponent's behaviour tree. She defends the goal on the right, and compares only x, apart from the
// ball's height.
#pragma once

#include "minigames/sport/soccer/input_systems.h"
#include "toolkit/behavior_tree/behavior_tree.h"

namespace Game::SportClub::Soccer::Scripts::AiModule {

namespace Tree = Game::Scripts::BehaviorTree;
using Tree::TaskStatus;

struct AiTargets {
  Ref<IPositionGetter> Ball, Player;
  Vec3 Center{}, DefencePoint{};
};

// The controls that the nodes work.
struct IInputSystemCaller {
  virtual ~IInputSystemCaller() = default;
  virtual void SetHorizontalInput(float input) = 0;
  virtual void Jump() = 0;
  virtual void ForwardKick() = 0;
  virtual void UpKick() = 0;
};

// What the opponent sees and can do, with the questions that her tree asks.
struct Situation {
  float Ai() const { return doll->Position().x; }
  float Ball() const { return targets.Ball->Position().x; }
  float Player() const { return targets.Player->Position().x; }
  float BallHeight() const;

  bool IsLobComing() const;
  bool IsBallInHerTerritory() const;
  bool IsBallInFront() const { return Ai() > Ball(); }
  bool IsBallFarOff() const;
  bool CanAttack(float maxDistanceToBall) const;

  AiTargets targets;
  Ref<Node> doll;
  Ref<IInputSystemCaller> caller;
  Ref<DirectionFlipper> flipper;
};

// Ready at first, and again so long after each use.
class Cooldown {
 public:
  bool IsOver() const { return Clock::Now() >= _until; }
  void Start(float seconds) { _until = Clock::Now() + seconds; }

 private:
  double _until = 0;
};

class BackToInitialPositionNode : public Tree::Node {
 public:
  BackToInitialPositionNode(Ref<PlayerPositionReset> playerPositionReset, Ref<IGameStatusProvider> gameStatusProvider);
  TaskStatus Evaluate() override;

 private:
  Ref<PlayerPositionReset> _playerPositionReset;
  bool _allowed = false;
};

// Fails for `time` seconds from its first evaluation after a reset.
class TimerConditionNode : public Tree::Node {
 public:
  explicit TimerConditionNode(float time) : _time(time) {}
  TaskStatus Evaluate() override;
  void Reset() { _wait.reset(); }

 private:
  float _time;
  std::optional<Cooldown> _wait;
};

class ActionNode : public Tree::Node {
 public:
  explicit ActionNode(Situation situation) : _now(std::move(situation)) {}

 protected:
  TaskStatus Steer(float input) const;
  TaskStatus StandGuard() const;

  const Situation _now;
};

// Runs back to the goal mouth.
struct DefenceGateUpNode : ActionNode {
  using ActionNode::ActionNode;
  TaskStatus Evaluate() override;
};

// Keeps by the ball in her own half.
struct DefenceTerritoryNode : ActionNode {
  using ActionNode::ActionNode;
  TaskStatus Evaluate() override;
};

struct AttackNode : ActionNode {
  using ActionNode::ActionNode;
  TaskStatus Evaluate() override;
};

// Wanders between the centre and her goal.
class DefenceNode : public ActionNode {
 public:
  using ActionNode::ActionNode;
  TaskStatus Evaluate() override;

 private:
  bool _isMovingToDefence = false;
  float _defencePosition = 0, _heading = 1;
  Cooldown _stay;
};

class KickBallNode : public ActionNode {
 public:
  using Kick = void (IInputSystemCaller::*)();

  KickBallNode(Situation situation, Kick kick) : ActionNode(std::move(situation)), _kick(kick) {}
  TaskStatus Evaluate() override;

 private:
  Kick _kick;
  Cooldown _rest;
};

class JumpNode : public ActionNode {
 public:
  using ActionNode::ActionNode;
  TaskStatus Evaluate() override;

 private:
  Cooldown _rest;
};

}  // namespace Game::SportClub::Soccer::Scripts::AiModule
