// The nodes of the opponent's behaviour tree. She defends the goal on the right and attacks towards the left, and
// compares only x, apart from the ball's height. Conditions succeed or fail; the nodes that steer her report Running.
#pragma once

#include "minigames/sport/soccer/input_systems.h"
#include "toolkit/behavior_tree/behavior_tree.h"
#include "toolkit/patterns/coroutine_runner.h"

namespace Game::SportClub::Soccer::Scripts::AiModule {

namespace Tree = Game::Scripts::BehaviorTree;
using Game::Scripts::Interfaces::ICoroutineRunner;
using Tree::TaskStatus;

struct AiTargets {
  Ref<IPositionGetter> Ball, Player;
  Vec3 Center{}, DefencePoint{};
};

// A node that reads where she and the ball are.
class WatchingNode : public Tree::Node {
 protected:
  WatchingNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer)
      : _aiTargets(std::move(aiTargets)), _aiPlayer(aiPlayer) {}

  AiTargets _aiTargets;
  Ref<engine::Node> _aiPlayer;
};

// The controls that the nodes work.
struct IInputSystemCaller {
  virtual ~IInputSystemCaller() = default;
  virtual void SetHorizontalInput(float input) = 0;
  virtual void Jump() = 0;
  virtual void ForwardKick() = 0;
  virtual void UpKick() = 0;
};

class RunningGamePredicate : public Tree::Node {
 public:
  explicit RunningGamePredicate(Ref<IGameStatusProvider> gameStatusProvider)
      : _gameStatusProvider(gameStatusProvider) {}
  TaskStatus Evaluate() override;

 private:
  Ref<IGameStatusProvider> _gameStatusProvider;
};

// While the match is paused after a goal she walks back to where she started.
class BackToInitialPositionNode : public Tree::Node {
 public:
  BackToInitialPositionNode(Ref<PlayerPositionReset> playerPositionReset, Ref<IGameStatusProvider> gameStatusProvider);
  TaskStatus Evaluate() override;

 private:
  Ref<PlayerPositionReset> _playerPositionReset;
  Ref<IGameStatusProvider> _gameStatusProvider;
  bool _allowed = false;
};

// Fails for `time` seconds from its first evaluation after a reset, then succeeds.
class TimerConditionNode : public Tree::Node {
 public:
  TimerConditionNode(float time, Ref<Component> component) : _time(time), _component(component) {}
  TaskStatus Evaluate() override;
  void Reset();

 private:
  Routine AllowAfterTime();

  float _time;
  Ref<Component> _component;
  RoutineHandle _delay;
  bool _isAllowed = false;
};

// A lob is coming over a player who stands far off.
class DefenceGateUpConditionNode : public Tree::Node {
 public:
  DefenceGateUpConditionNode(AiTargets aiTargets, float groundYPosition, Ref<engine::Node> aiTransform)
      : _aiTargets(std::move(aiTargets)), _groundYPosition(groundYPosition), _aiTransform(aiTransform) {}
  TaskStatus Evaluate() override;

 private:
  AiTargets _aiTargets;
  float _groundYPosition;
  Ref<engine::Node> _aiTransform;
};

// Runs to the goal mouth and turns to face the field there.
class DefenceGateUpNode : public WatchingNode {
 public:
  DefenceGateUpNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, IInputSystemCaller& inputSystemCaller,
                    Ref<DirectionFlipper> directionFlipper)
      : WatchingNode(std::move(aiTargets), aiPlayer),
        _inputSystemCaller(inputSystemCaller),
        _directionFlipper(directionFlipper) {}
  TaskStatus Evaluate() override;

 private:
  IInputSystemCaller& _inputSystemCaller;
  Ref<DirectionFlipper> _directionFlipper;
  bool _inDefencePoint = false;
};

// Succeeds while the difficulty is at most the threshold.
class DifficultyNode : public Tree::Node {
 public:
  DifficultyNode(std::shared_ptr<const IDifficultyProvider> difficultyProvider, float threshold)
      : _threshold(threshold), _difficultyProvider(std::move(difficultyProvider)) {}
  TaskStatus Evaluate() override;

 private:
  float _threshold;
  std::shared_ptr<const IDifficultyProvider> _difficultyProvider;
};

// The ball is in her half and not behind the player, or it is behind her.
class DefenceTerritoryConditionNode : public WatchingNode {
 public:
  DefenceTerritoryConditionNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer)
      : WatchingNode(std::move(aiTargets), aiPlayer) {}
  TaskStatus Evaluate() override;
};

// Keeps by the ball in her own half, and runs home while it flies out of reach.
class DefenceTerritoryNode : public WatchingNode {
 public:
  DefenceTerritoryNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, float groundYPosition,
                       IInputSystemCaller& inputSystemCaller, float distanceToBallRight, float distanceToBallLeft)
      : WatchingNode(std::move(aiTargets), aiPlayer),
        _groundYPosition(groundYPosition),
        _inputSystemCaller(inputSystemCaller),
        _distanceToBallRight(distanceToBallRight),
        _distanceToBallLeft(distanceToBallLeft) {}
  TaskStatus Evaluate() override;

 private:
  float _groundYPosition;
  IInputSystemCaller& _inputSystemCaller;
  float _distanceToBallRight, _distanceToBallLeft;
};

// The ball lies on the side she attacks.
class KickBallConditionNode : public WatchingNode {
 public:
  KickBallConditionNode(Ref<engine::Node> aiPlayer, AiTargets aiTargets)
      : WatchingNode(std::move(aiTargets), aiPlayer) {}
  TaskStatus Evaluate() override;
};

// Kicks forward or up, by chance, and then rests. She swings whether the ball is in reach or not.
class KickBallNode : public Tree::Node {
 public:
  KickBallNode(IInputSystemCaller& inputSystemCaller, float delayForKickBall, ICoroutineRunner& coroutineRunner,
               float probabilityKickForward, float probabilityKickUp)
      : _inputSystemCaller(inputSystemCaller),
        _delayForKickBall(delayForKickBall),
        _coroutineRunner(coroutineRunner),
        _probabilityKickForward(probabilityKickForward),
        _probabilityKickUp(probabilityKickUp) {}
  TaskStatus Evaluate() override;

 private:
  IInputSystemCaller& _inputSystemCaller;
  float _delayForKickBall;
  ICoroutineRunner& _coroutineRunner;
  bool _isCanKickBall = true;
  float _probabilityKickForward, _probabilityKickUp;
};

// The ball is far off in the player's half, or behind the player.
class DefenceConditionNode : public WatchingNode {
 public:
  DefenceConditionNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, float minDistanceToBall)
      : WatchingNode(std::move(aiTargets), aiPlayer), _minDistanceToBall(minDistanceToBall) {}
  TaskStatus Evaluate() override;

 private:
  float _minDistanceToBall;
};

// Wanders between the centre and her goal, waiting a while at each spot.
class DefenceNode : public WatchingNode {
 public:
  DefenceNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, IInputSystemCaller& inputSystemCaller,
              float minWaitStayTime, float maxWaitStayTime, ICoroutineRunner& coroutineRunner,
              Ref<DirectionFlipper> directionFlipper)
      : WatchingNode(std::move(aiTargets), aiPlayer),
        _inputSystemCaller(inputSystemCaller),
        _coroutineRunner(coroutineRunner),
        _directionFlipper(directionFlipper),
        _minWaitStayTime(minWaitStayTime),
        _maxWaitStayTime(maxWaitStayTime) {}
  TaskStatus Evaluate() override;

 private:
  void StayAtDefencePosition();

  IInputSystemCaller& _inputSystemCaller;
  ICoroutineRunner& _coroutineRunner;
  Ref<DirectionFlipper> _directionFlipper;
  float _minWaitStayTime, _maxWaitStayTime;
  bool _inDefencePosition = false, _isMovingToDefence = false, _isTimeToChangePosition = true;
  float _defencePosition = 0, _playerInitialPosition = 0;
};

// The ball lies between the two dolls, and near her or in her half.
class AttackConditionNode : public WatchingNode {
 public:
  AttackConditionNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, float maxDistanceToBall)
      : WatchingNode(std::move(aiTargets), aiPlayer), _maxDistanceToBall(maxDistanceToBall) {}
  TaskStatus Evaluate() override;

 private:
  float _maxDistanceToBall;
};

// Keeps within `ballOffset` of the ball.
class AttackNode : public WatchingNode {
 public:
  AttackNode(AiTargets aiTargets, Ref<engine::Node> aiPlayer, IInputSystemCaller& inputSystemCaller, float ballOffset)
      : WatchingNode(std::move(aiTargets), aiPlayer), _inputSystemCaller(inputSystemCaller), _ballOffset(ballOffset) {}
  TaskStatus Evaluate() override;

 private:
  IInputSystemCaller& _inputSystemCaller;
  float _ballOffset;
};

// Jumps when rested; the doll herself ignores a jump off the ground.
class JumpNode : public Tree::Node {
 public:
  JumpNode(IInputSystemCaller& inputSystemCaller, ICoroutineRunner& coroutineRunner, float jumpCooldown)
      : _inputSystemCaller(inputSystemCaller), _coroutineRunner(coroutineRunner), _jumpCooldown(jumpCooldown) {}
  TaskStatus Evaluate() override;

 private:
  IInputSystemCaller& _inputSystemCaller;
  ICoroutineRunner& _coroutineRunner;
  float _jumpCooldown;
  bool _isJumpReady = true;
};

}  // namespace Game::SportClub::Soccer::Scripts::AiModule
