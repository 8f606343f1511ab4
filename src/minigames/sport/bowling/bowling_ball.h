// The one ball of the lane. It waits unseen at the foul line, and comes back there a while after it fell into the pit.
#pragma once

#include "engine/physics/solids/solid.h"
#include "engine/prelude.h"
#include "engine/render/models/model.h"

namespace Bowling {

class BowlingBall : public Component, public SolidListener {
 public:
  AUTHORED(BowlingBall, Component, _throwForce, _timeToResetBall, _defaultPosition, _deviation, _minimalY, _player,
           _opponent);

  void SetPosition(float x);
  void Show(bool isPlayer);
  void Hide() { _MeshRenderer->SetEnabled(false); }
  void SetForce(float force);
  void Push();

  void OnSolidCollision(const SolidContact&) override;

  Event<> InHole, ThrowBall, FirstContact;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void Return();

  float _throwForce = 50;
  float _timeToResetBall = 1;  // seconds below `_minimalY`
  Vec3 _defaultPosition;
  float _deviation = 0;  // the most that a throw strays sideways, for each unit forwards
  float _minimalY = 0;
  Asset<Picture> _player, _opponent;  // its two finishes

  Ref<SolidBody> rb;
  Ref<Model> _MeshRenderer;
  float _sphereDiameter = 0;  // in truth the circumference
  float _currentTime = 0;
  bool _pushed = false, _rotate = false, _firstContact = false;
};

}  // namespace Bowling
