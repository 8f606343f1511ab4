// The physical side of the sport club's loose things: balls, foam cubes and pillows, and balloons.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"

namespace engine {
class Picture;
}

namespace Location::SportClub {

// Switches the body on its node between lying free and being carried.
class LooseBody : public Component {
 public:
  AUTHORED(LooseBody, Component, force);

  void ChangeRigidBodyType(BodyType type) { Get<Body>()->type = type; }
  void ResetVelocity() { Get<Body>()->Halt(); }

 protected:
  float force = 3;  // of its impulse
};

class SportBallController : public LooseBody {
 public:
  AUTHORED(SportBallController, LooseBody);

  void StartFalling();
  // Throws it towards the node tagged "BallForcePos"; without one, puts it at `start`.
  void AddForceAtStartPosition(Vec3 start);
  Asset<Picture> GetSprite() const;
};

// Hops when a doll brushes past.
class PillowCubeController : public LooseBody, public ContactListener {
 public:
  AUTHORED(PillowCubeController, LooseBody);

  void Up() { Get<Body>()->AddImpulse({0, force}); }

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

class TrampolinePillowController : public LooseBody {
 public:
  AUTHORED(TrampolinePillowController, LooseBody);

  void Up();
};

class BalloonController : public Component {
 public:
  AUTHORED(BalloonController, Component, rb);

  Ref<Body> rb;
};

}  // namespace Location::SportClub
