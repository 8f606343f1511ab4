// What a racket does to the ball: it gives it a new velocity, from a table of shots or from the player's swing.
#pragma once

#include "engine/ui/image.h"
#include "minigames/sport/tabletennis/tennis_ball.h"

namespace Tennis {

struct Serve {
  RECORD(Force, Duration);

  float Force = 0;     // the speed towards the aim
  float Duration = 0;  // the speed downwards in a serve, upwards in a return
};

class HitManager : public Component {
 public:
  AUTHORED(HitManager, Component, _firstHitServes, _hitServes);

  Vec3 FirstHitVelocity(Vec3 direction) const;
  Vec3 HitVelocity(Vec3 direction) const;

 private:
  std::vector<Serve> _firstHitServes, _hitServes;
};

// A racket's aim.
class TargetMoving : public Component {
 public:
  AUTHORED(TargetMoving, Component, minX, maxX);

  void RandomMoving();

 private:
  float minX = 0, maxX = 0;
};

class RacketBase : public Component, public SolidListener {
 public:
  AUTHORED(RacketBase, Component, _isPlayer, _target, _hitManager);

  bool IsPlayer() const { return _isPlayer; }
  void SetFirstHit(bool serves) { FirstHit = serves; }

  void OnSolidCollision(const SolidContact& contact) override;

  static inline Event<bool> BallHit;  // whether it was the player's racket

 protected:
  virtual void OnHit(TennisBall& ball) = 0;
  Vec3 ToAim() const { return _target->GetNode()->Position() - GetNode()->Position(); }

  Ref<HitManager> _hitManager;
  bool FirstHit = false;  // its next touch is a serve

 private:
  bool _isPlayer = false;
  Ref<TargetMoving> _target;
};

class PlayerRacket : public RacketBase {
 public:
  AUTHORED(PlayerRacket, RacketBase, _collider, _moving, _rb, _minForce, _maxForce, _direction);

  static float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return Lerp(toLow, toHigh, Unlerp(fromLow, fromHigh, value));
  }

 private:
  void OnHit(TennisBall& ball) override;
  Vec3 HitVelocity(float ballY) const;
  Routine FollowThrough();

  Ref<Solid> _collider;
  Ref<Moving> _moving;
  Ref<SolidBody> _rb;
  float _minForce = 28, _maxForce = 28;
  float _direction = 8;  // a ball met below this height is lifted
};

// The bot's.
class Racket : public RacketBase {
 public:
  AUTHORED(Racket, RacketBase);

 private:
  void OnHit(TennisBall& ball) override;
};

// A light for whoever touched the ball last.
class Effects : public Component {
 public:
  AUTHORED(Effects, Component, _yourLight, _opponentLight);

 private:
  void OnCreated() override;
  void SetEffect(bool isPlayer);

  Ref<Image> _yourLight, _opponentLight;
};

}  // namespace Tennis
