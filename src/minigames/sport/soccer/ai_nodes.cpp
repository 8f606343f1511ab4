/*
 * Supplies the conditions and actions from which the opponent's tree is built. Conditions compare
 * positions on a pitch where she defends the right side against a player on the left, and answer
 * Success or Failure at once. Actions steer, kick or jump through the caller interface and answer
 * Running while they act. Cooldowns and waits are flags that a routine or a delayed call sets
 * later, so no node holds up a frame.
 */
#include "minigames/sport/soccer/ai_nodes.h"

namespace Game::SportClub::Soccer::Scripts::AiModule {
namespace {

using Game::Scripts::Interfaces::CoroutineRunnerExtensions::DelayedCall;

constexpr float kFarFromPlayer = 3, kLobHeight = 2.5f, kOutOfReachHeight = 2.8f;
constexpr float kOnTheSpot = 0.1f;

float X(const Ref<engine::Node>& node) { return node->Position().x; }
float X(const Ref<IPositionGetter>& target) { return target->Position().x; }

TaskStatus SucceedsIf(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }

TaskStatus Steer(IInputSystemCaller& caller, float input) {
  caller.SetHorizontalInput(input);
  return TaskStatus::Running;
}

}  // namespace

TaskStatus RunningGamePredicate::Evaluate() {
  return SucceedsIf(_gameStatusProvider->GameStatus() == GameStatus::Running);
}

BackToInitialPositionNode::BackToInitialPositionNode(Ref<PlayerPositionReset> playerPositionReset,
                                                     Ref<IGameStatusProvider> gameStatusProvider)
    : _playerPositionReset(playerPositionReset), _gameStatusProvider(gameStatusProvider) {
  _gameStatusProvider->OnChanged.Add(this, [this](GameStatus status) { _allowed = status == GameStatus::Paused; });
  _playerPositionReset->OnPositionReached.Add(this, [this] { _allowed = false; });
}

TaskStatus BackToInitialPositionNode::Evaluate() {
  // Success lets the tree go on to the next node; Running, below, holds it here until the place is
  // reached or the status changes from Paused.
  if (!_allowed) return TaskStatus::Success;
  if (!_playerPositionReset->IsEnabled()) _playerPositionReset->SetEnabled(true);
  return TaskStatus::Running;
}

TaskStatus TimerConditionNode::Evaluate() {
  // The time runs from the first evaluation after a Reset, not from the Reset itself; _delay keeps
  // later frames from starting it again.
  if (!_isAllowed && !_delay) _delay = _component->StartRoutine(AllowAfterTime());
  return SucceedsIf(_isAllowed);
}

void TimerConditionNode::Reset() {
  _isAllowed = false;
  // A routine left running from before would allow the node too early.
  _delay.Stop();
  _delay = {};
}

Routine TimerConditionNode::AllowAfterTime() {
  co_await Seconds(_time);
  _isAllowed = true;
}

TaskStatus DefenceGateUpConditionNode::Evaluate() {
  const float ai = X(_aiTransform), player = X(_aiTargets.Player), ball = X(_aiTargets.Ball);
  const float height = std::abs(_aiTargets.Ball->Position().y - _groundYPosition);
  // With the ground at -1.068, a ball at y 1.5 is 2.568 high and counts as a lob; at 1.4 it is
  // 2.468 and does not.
  return SucceedsIf(std::abs(ai - player) > kFarFromPlayer && height >= kLobHeight && ball >= player);
}

TaskStatus DefenceGateUpNode::Evaluate() {
  const float way = _aiTargets.DefencePoint.x - X(_aiPlayer);
  // The margin keeps her from swaying about the exact point, since she steers only by -1 or 1.
  _inDefencePoint = std::abs(way) < kOnTheSpot;
  if (!_inDefencePoint) return Steer(_inputSystemCaller, way >= 0 ? 1 : -1);
  _directionFlipper->SetDirection(Direction::Left);
  return Steer(_inputSystemCaller, 0);
}

TaskStatus DifficultyNode::Evaluate() { return SucceedsIf(_difficultyProvider->Difficulty() <= _threshold); }

TaskStatus DefenceTerritoryConditionNode::Evaluate() {
  const float ai = X(_aiPlayer), player = X(_aiTargets.Player), ball = X(_aiTargets.Ball);
  return SucceedsIf((ball >= player && ball >= _aiTargets.Center.x) || ball >= ai);
}

TaskStatus DefenceTerritoryNode::Evaluate() {
  const float ai = X(_aiPlayer), ball = X(_aiTargets.Ball);
  if (std::abs(_aiTargets.Ball->Position().y - _groundYPosition) > kOutOfReachHeight)
    return Steer(_inputSystemCaller, 1);
  if (ball < ai) {
    // With a distance of 0.5 and the ball at 3, she steps left from 4 but not from 3.4, unless 3.4
    // is already beyond her defence point. Without a step the input stays as it was.
    if (ai > _aiTargets.DefencePoint.x || ai > ball + _distanceToBallRight) Steer(_inputSystemCaller, -1);
  } else if (ball > ai && ai < ball - _distanceToBallLeft) {
    Steer(_inputSystemCaller, 1);
  }
  return TaskStatus::Running;
}

TaskStatus KickBallConditionNode::Evaluate() { return SucceedsIf(X(_aiPlayer) > X(_aiTargets.Ball)); }

TaskStatus KickBallNode::Evaluate() {
  if (!_isCanKickBall) return TaskStatus::Failure;
  _isCanKickBall = false;
  const float chance = Random::Float();
  // One draw serves both limits, so the second has to be the larger to matter: with 0.3 and 0.7, a
  // draw of 0.2 kicks forward, 0.5 kicks up and 0.9 does nothing, though the cooldown starts all
  // the same.
  if (chance < _probabilityKickForward) {
    _inputSystemCaller.ForwardKick();
  } else if (chance < _probabilityKickUp) {
    _inputSystemCaller.UpKick();
  }
  DelayedCall(_coroutineRunner, _delayForKickBall, {this, [this] { _isCanKickBall = true; }});
  return TaskStatus::Running;
}

TaskStatus DefenceConditionNode::Evaluate() {
  const float ai = X(_aiPlayer), player = X(_aiTargets.Player), ball = X(_aiTargets.Ball);
  return SucceedsIf((std::abs(ai - ball) > _minDistanceToBall && ball < _aiTargets.Center.x) || ball < player);
}

TaskStatus DefenceNode::Evaluate() {
  const float ai = X(_aiPlayer);
  if (!_isMovingToDefence && _isTimeToChangePosition) {
    _defencePosition = Random::Float(_aiTargets.Center.x, _aiTargets.DefencePoint.x);
    _inDefencePosition = false;
    _isMovingToDefence = true;
    _playerInitialPosition = ai;
  }
  // The heading is fixed by where she set out, so passing the target counts as arriving: from 2 to
  // 5 it is 1, and at 5.1 the product is negative and she stays.
  const float heading = _defencePosition < _playerInitialPosition ? -1 : 1;
  if ((_defencePosition - ai) * heading > 0) return Steer(_inputSystemCaller, heading);
  StayAtDefencePosition();
  return TaskStatus::Running;
}

void DefenceNode::StayAtDefencePosition() {
  _inDefencePosition = true;
  _isMovingToDefence = false;
  _inputSystemCaller.SetHorizontalInput(0);
  _directionFlipper->SetDirection(Direction::Left);
  // This runs in every frame she stands, but only the first call after an arrival finds the flag
  // set and starts the wait.
  if (!std::exchange(_isTimeToChangePosition, false)) return;
  DelayedCall(_coroutineRunner, Random::Float(_minWaitStayTime, _maxWaitStayTime),
              {this, [this] { _isTimeToChangePosition = true; }});
}

TaskStatus AttackConditionNode::Evaluate() {
  const float ai = X(_aiPlayer), player = X(_aiTargets.Player), ball = X(_aiTargets.Ball);
  const bool is_between = player <= ball && ball <= ai;
  // With the centre at 0, the ball at -0.2 and her at 1.5, the gap of 1.7 is near enough for a
  // limit of 2 but not of 1. Once the ball is in her half, the gap does not matter.
  return SucceedsIf(is_between && (std::abs(ai - ball) < _maxDistanceToBall || ball >= _aiTargets.Center.x));
}

TaskStatus AttackNode::Evaluate() {
  const float ai = X(_aiPlayer), ball = X(_aiTargets.Ball);
  if (ai > ball + _ballOffset) return Steer(_inputSystemCaller, -1);
  return Steer(_inputSystemCaller, ai < ball - _ballOffset ? 1 : 0);
}

TaskStatus JumpNode::Evaluate() {
  // Reads and clears the flag in one step, so there is one jump per cooldown.
  if (std::exchange(_isJumpReady, false)) {
    _inputSystemCaller.Jump();
    DelayedCall(_coroutineRunner, _jumpCooldown, {this, [this] { _isJumpReady = true; }});
  }
  return TaskStatus::Running;
}

}  // namespace Game::SportClub::Soccer::Scripts::AiModule
