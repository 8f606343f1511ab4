// The ball, its shadow, and who puts it up for a serve.
#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/solids/solid.h"
#include "engine/render/particles/particles.h"
#include "minigames/sport/tabletennis/moving.h"

namespace Tennis {

class TennisBall : public Component, public SolidListener {
 public:
  AUTHORED(TennisBall, Component);

  void SetPosition(Vec3 point);  // where it hangs until a racket touches it
  void SetVelocity(Vec3 velocity);

  void OnSolidCollision(const SolidContact& contact) override { CollisionEnter(contact.other); }
  void OnSolidTrigger(Ref<Solid> other) override { TriggerEnter(other); }

  Event<Ref<Solid>> CollisionEnter, TriggerEnter;
};

// Lies on the table below the ball, so that the eye can tell how far away it is.
class BallShadow : public Component {
 public:
  AUTHORED(BallShadow, Component, _ball, _table);

 private:
  void OnLateFrame() override;

  Ref<Node> _ball;
  Rect _table;  // in x and z
};

class TennisBallSpawner : public Component {
 public:
  AUTHORED(TennisBallSpawner, Component, _ball, _playerSide, _botSide, _waitToStartPosition, _botMoving,
           _particleSystem, _resetBallSound);

  Ref<TennisBall> Ball() const { return _ball; }
  void SetBallOnWaitPosition() { _ball->SetPosition(_waitToStartPosition->Position()); }
  void SetBallOnStartPosition(bool isPlayer, float time);  // after so many real seconds
  void SetBallOnPosition(bool isPlayer);

  Event<> BallInPosition;

 private:
  void OnCreated() override { _ball->CollisionEnter.Add(this, &TennisBallSpawner::OffBallParticle); }
  void OnBallParticle() { _particleSystem->Play(); }
  void OffBallParticle() { _particleSystem->Stop(); }
  void PlaySpawnSound();

  Ref<TennisBall> _ball;
  Ref<Node> _playerSide, _botSide, _waitToStartPosition;
  Ref<BotMoving> _botMoving;
  Ref<Particles> _particleSystem;
  Asset<Sound> _resetBallSound;
};

}  // namespace Tennis
