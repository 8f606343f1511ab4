/*
 * Aiming only stores a target x; the throw follows on a later frame, once the arrow is nearer to
 * it than precision.
 */
#include "minigames/sport/bowling/opponent.h"

namespace Bowling {

REGISTER(Opponent);

void Opponent::SetToPosition() {
  if (_isStop) return;
  _positionX = _spawnController->GetPositionXForHit();
  _checkPosition = true;
}

void Opponent::OnFrame() {
  if (!_checkPosition || std::abs(_arrow->GetNode()->Position().x - _positionX) >= precision) return;
  // Cleared first, so that one aim gives one throw.
  _checkPosition = false;
  ThrowBall();
}

void Opponent::ThrowBall() {
  // Play may have been stopped while the arrow was still being watched.
  if (_isStop) return;
  _arrow->Hide();
  _bowlingBall->Show(false);
  _ballPower->RandomForce();
}

}  // namespace Bowling
