// The rival picks a standing pin, waits for the arrow to come near it, and throws with any force.
#pragma once

#include "minigames/sport/bowling/aiming.h"
#include "minigames/sport/bowling/bowling_ball.h"
#include "minigames/sport/bowling/skittles.h"

namespace Bowling {

class Opponent : public Component {
 public:
  AUTHORED(Opponent, Component, _spawnController, _bowlingBall, _ballPower, _arrow, precision);

  void SetToPosition();
  void ThrowBall();
  void StopPlay() { _isStop = true; }

 private:
  void OnFrame() override;

  Ref<SkittleSpawnController> _spawnController;
  Ref<BowlingBall> _bowlingBall;
  Ref<BallPower> _ballPower;
  Ref<Arrow> _arrow;
  float precision = 0;  // the larger, the worse she plays
  float _positionX = 0;
  bool _checkPosition = false, _isStop = false;
};

}  // namespace Bowling
