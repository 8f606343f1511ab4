// How the two rackets move. The table's width runs along x and its depth along z, away from the player.
#pragma once

#include "engine/physics/solids/solid.h"
#include "engine/prelude.h"

namespace Tennis {

// The player's racket steers towards the finger; up the screen is towards the net.
class Moving : public Component {
 public:
  AUTHORED(Moving, Component, _moveSpeed, maxX, _minZ, _maxZ, _minZForFirstHit, _maxZForFirstHit, _maxRotationAngle,
           _offsetByZ, _rb);

  void Init() { _canMove = _firstHit = true; }
  void FirstHit() { _firstHit = false; }

 private:
  void OnPhysicsStep() override;
  Vec3 Goal() const;
  void Tilt();

  float _moveSpeed = 20;
  float maxX = 13;
  float _minZ = 15, _maxZ = 20;
  float _minZForFirstHit = 15, _maxZForFirstHit = 17.1f;  // until its first touch of the match
  float _maxRotationAngle = 45;
  float _offsetByZ = 3;
  Ref<SolidBody> _rb;
  bool _canMove = false, _firstHit = false;
};

// The bot's racket keeps level with the ball as far as it can reach.
class BotMoving : public Component {
 public:
  AUTHORED(BotMoving, Component, _ball, _minX, _maxX);

  void FirstHit() { RestartRoutine(_motion, Serve()); }
  void StopMoving() { RestartRoutine(_motion, GoToMiddle()); }

 private:
  void OnCreated() override { targetPosition = GetNode()->Position(); }
  void OnLateFrame() override;
  void MoveToHit();
  Routine Serve();
  Routine GoToMiddle();

  Ref<Node> _ball;
  float _minX = 0, _maxX = 0;
  Vec3 targetPosition;
  RoutineHandle _motion;  // it follows the ball only while there is none
};

}  // namespace Tennis
