/*
 * Prepares each rally: picks the server, schedules the ball and tells both rackets whether their
 * next touch is a serve. The score board is separate and only shows totals it is given.
 */
#include "minigames/sport/tabletennis/tennis_set_manager.h"

#include "media/audio/audio_controller.h"

namespace Tennis {
namespace {

constexpr float kSecondsToFirstServe = 1, kSecondsToServe = 2;

}  // namespace

REGISTER(TennisSetManager);
REGISTER(TennisScoreManager);

void TennisSetManager::StartGame(bool isPlayer) {
  _moving->Init();
  _isPlayer = isPlayer;
  SetBall(isPlayer);
}

void TennisSetManager::NextSet() {
  ++_currentSet;
  CheckBallSideStart();
  SetBall(_isPlayer);
}

void TennisSetManager::SetBall(bool isPlayer) {
  _tennisBallSpawner->SetBallOnStartPosition(isPlayer, _currentSet == 0 ? kSecondsToFirstServe : kSecondsToServe);
  // Exactly one racket is set to serve, which also clears a flag left from the last rally.
  _player->SetFirstHit(isPlayer);
  _bot->SetFirstHit(!isPlayer);
}

void TennisSetManager::CheckBallSideStart() {
  // With 2, the server changes at sets 2, 4 and so on; the zero test also prevents a division by
  // zero.
  if (_countToChangeSide != 0 && _currentSet % _countToChangeSide == 0) _isPlayer = !_isPlayer;
}

void TennisScoreManager::SetScore(int score, bool isPlayer) {
  (isPlayer ? _youText : _opponentText)->text = std::to_string(score);
  (isPlayer ? _opponentScoreParticle : _youScoreParticle)->Play();
  AudioController::PlaySound(isPlayer ? _goalSound : _lossSound);
}

}  // namespace Tennis
