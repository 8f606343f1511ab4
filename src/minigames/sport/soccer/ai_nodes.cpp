#include "minigames/sport/soccer/ai_nodes.h"

namespace Game::SportClub::Soccer::Scripts::AiModule {
namespace {

constexpr float kGroundY = -1.068f;
constexpr float kLobHeight = 2.5f, kOutOfReachHeight = 2.8f;
constexpr float kFar = 3, kByTheBall = 0.5f, kOnTheSpot = 0.1f;
constexpr float kKickCooldown = 2, kJumpCooldown = 3;
constexpr float kShortestStay = 2, kLongestStay = 5;

}  // namespace

float Situation::BallHeight() const { return std::abs(targets.Ball->Position().y - kGroundY); }

bool Situation::IsLobComing() const {
  return std::abs(Ai() - Player()) > kFar && BallHeight() >= kLobHeight && Ball() >= Player();
}

bool Situation::IsBallInHerTerritory() const {
  return (Ball() >= Player() && Ball() >= targets.Center.x) || Ball() >= Ai();
}

bool Situation::IsBallFarOff() const {
  return (std::abs(Ai() - Ball()) > kFar && Ball() < targets.Center.x) || Ball() < Player();
}

bool Situation::CanAttack(float maxDistanceToBall) const {
  const bool is_between = Player() <= Ball() && Ball() <= Ai();
  return is_between && (Ai() - Ball() < maxDistanceToBall || Ball() >= targets.Center.x);
}

BackToInitialPositionNode::BackToInitialPositionNode(Ref<PlayerPositionReset> playerPositionReset,
                                                     Ref<IGameStatusProvider> gameStatusProvider)
    : _playerPositionReset(playerPositionReset) {
  gameStatusProvider->OnChanged.Add(this, [this](GameStatus status) { _allowed = status == GameStatus::Paused; });
  playerPositionReset->OnPositionReached.Add(this, [this] { _allowed = false; });
}

TaskStatus BackToInitialPositionNode::Evaluate() {
  if (!_allowed) return TaskStatus::Success;
  _playerPositionReset->SetEnabled(true);
  return TaskStatus::Running;
}

TaskStatus TimerConditionNode::Evaluate() {
  if (!_wait) _wait.emplace().Start(_time);
  return _wait->IsOver() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus ActionNode::Steer(float input) const {
  _now.caller->SetHorizontalInput(input);
  return TaskStatus::Running;
}

TaskStatus ActionNode::StandGuard() const {
  _now.flipper->SetDirection(Direction::Left);
  return Steer(0);
}

TaskStatus DefenceGateUpNode::Evaluate() {
  const float way = _now.targets.DefencePoint.x - _now.Ai();
  return std::abs(way) < kOnTheSpot ? StandGuard() : Steer(way >= 0 ? 1 : -1);
}

TaskStatus DefenceTerritoryNode::Evaluate() {
  const float ai = _now.Ai(), ball = _now.Ball();
  if (_now.BallHeight() > kOutOfReachHeight || ai < ball - kByTheBall) return Steer(1);
  if (ball < ai && (ai > _now.targets.DefencePoint.x || ai > ball + kByTheBall)) return Steer(-1);
  return TaskStatus::Running;
}

TaskStatus AttackNode::Evaluate() {
  const float way = _now.Ball() - _now.Ai();
  return Steer(std::abs(way) > kByTheBall ? glm::sign(way) : 0);
}

TaskStatus DefenceNode::Evaluate() {
  if (!_isMovingToDefence && _stay.IsOver()) {
    _defencePosition = Random::Float(_now.targets.Center.x, _now.targets.DefencePoint.x);
    _heading = _defencePosition < _now.Ai() ? -1 : 1;
    _isMovingToDefence = true;
  }
  if ((_defencePosition - _now.Ai()) * _heading > 0) return Steer(_heading);
  if (std::exchange(_isMovingToDefence, false)) _stay.Start(Random::Float(kShortestStay, kLongestStay));
  return StandGuard();
}

TaskStatus KickBallNode::Evaluate() {
  if (!_rest.IsOver()) return TaskStatus::Failure;
  _rest.Start(kKickCooldown);
  std::invoke(_kick, *_now.caller);
  return TaskStatus::Running;
}

TaskStatus JumpNode::Evaluate() {
  if (_rest.IsOver()) {
    _rest.Start(kJumpCooldown);
    _now.caller->Jump();
  }
  return TaskStatus::Running;
}

}  // namespace Game::SportClub::Soccer::Scripts::AiModule
