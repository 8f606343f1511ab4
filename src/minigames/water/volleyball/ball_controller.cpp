/*
 * Answers each push of the ball by choosing where it goes and, after the player's hits, where the
 * opponent runs. Initialize must come first, since the handler reads the ball and the targets it
 * stores. The player's hits step the opponent's chance onward, and the ball touching the ground
 * sets it back to the first.
 */
#include "minigames/water/volleyball/ball_controller.h"

#include "media/audio/voice_player.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr std::array _pushBallSounds{"zumclub_18", "zumclub_19"};

}  // namespace

REGISTER(EnemyChanceController);
REGISTER(BallController);

void BallController::Initialize(Ref<Ball> ball, Targets playerTargets, Targets enemyTargets,
                                Ref<EnemyMovementController> enemyMovementController) {
  _ball = ball;
  _playerTargets = std::move(playerTargets);
  _enemyTargets = std::move(enemyTargets);
  _enemyMovementController = enemyMovementController;
  ball->OnCallPush.Add(this, &BallController::Ball_OnCallPush);
  ball->OnGround.Add(_enemyChanceController, &EnemyChanceController::ClearProbability);
}

Ref<Node> BallController::GetRandomTargetWithCondition(Targets targets) const {
  const auto distance = [this](const Ref<Node>& target) {
    return std::abs(target->Position().x - _ball->GetNode()->Position().x);
  };
  // Found before the erase, which may leave nothing; the list must not come in empty. With the
  // ball at x 1 and targets at -2 and 0, the distances 3 and 1 both fall short of 3.5, so the one
  // at -2 is returned.
  const Ref<Node> farthest = std::ranges::max(targets, {}, distance);
  std::erase_if(targets, [&](const Ref<Node>& target) { return distance(target) < _distanceCondition; });
  return targets.empty() ? farthest : Random::Pick(targets);
}

void BallController::Ball_OnCallPush(VolleyballEntities side) {
  const Ref<Node> target =
      GetRandomTargetWithCondition(side == VolleyballEntities::Player ? _playerTargets : _enemyTargets);
  _ball->PushTo(target->Position(), Random::Pick(_ballAngles));
  if (side == VolleyballEntities::Enemy) return;

  VoicePlayer::PlayVoiceIfSoundsNotPlaying(Random::Pick(_pushBallSounds));
  // The true place is taken out, so a wrong guess can't be right by luck. This needs at least two
  // different player targets.
  Targets decoys = _playerTargets;
  std::erase(decoys, target);
  const bool reads_it = Random::Float() < _enemyChanceController->Probability();
  _enemyMovementController->SetTargetPoint(reads_it ? target : Random::Pick(decoys));
  // Comes after the roll, so that the first return uses the first chance.
  _enemyChanceController->NextStep();
}

}  // namespace Game::WaterClub::Volleyball::Scripts
