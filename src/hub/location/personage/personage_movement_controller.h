// Makes a doll wander: she picks a far point of the walking area, heads for it at her own speed, steers round what she
// bumps into and sets off again on arrival. It also owns her facing. Others decide when she may walk.
#pragma once

#include "engine/physics/contact.h"
#include "hub/location/location_controller.h"
#include "toolkit/patterns/subscriber.h"

namespace engine {
class Body;
}

namespace Location {

class PersonageController;

class PersonageMovementController : public Subscriber, public ContactListener {
 public:
  AUTHORED(PersonageMovementController, Subscriber, _skeletonBody);

  void Initialize();
  // These leave the animation to the caller.
  void StartRandomMoving() { StartRandomMoving(FarPoint()); }
  void StartRandomMoving(Vec2 toPoint);
  void StopRandomMoving();
  // A scripted walk, which a higher speed makes slower. Gives its seconds.
  float StartMovingTo(Vec3 toPoint, Callback<> action = {});
  void StopMovingTo();
  void SetSpeed(float newspeed) { _speed = newspeed; }

  int Direction() const { return _direction; }  // 1 is right, -1 left
  void Rotate(bool toRight);
  void Rotate(Vec2 pointTo) { Rotate(GetNode()->Position().x < pointTo.x); }
  void Rotate(float rotation) { Rotate(rotation != 0); }  // a marker's turn about y
  void ResetRotation() {
    if (_direction == 1) Rotate(false);
  }

  // Both keep her inside the walking area.
  void SetOnPosition(Vec2 pos) { GetNode()->SetPosition(WithZ(ClampInto(pos, _bounds))); }
  void CorrectPosition() { SetOnPosition(GetNode()->Position()); }
  Vec2 RandomPointInBounds() const { return RandomPointIn(_bounds); }

  void OnCollisionStay(const Contact& contact) override;
  void OnCollisionExit(const Contact&) override;

  bool initialized = false, isMoving = false, isCanMove = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  bool IsWalking() const { return initialized && isCanMove && isMoving; }
  Vec2 FarPoint() const;
  // Sets off for the point, or for the next corner of a game that she passes in front of on her way there.
  void HeadOn();
  std::optional<Vec2> WayRound() const;
  void WalkOn(Vec2 target);
  void ReStartRandomMoving();
  void KeepInBounds();

  Ref<Node> _skeletonBody;

  Ref<PersonageController> _doll;
  Ref<Body> _rb;
  float _speed = 1;  // units a second
  int _direction = 1;
  Rect _bounds;
  Vec2 _pointToMove, _desiredVelocity, _memoriedVelocity;
  std::optional<Vec2> _wayPoint;
  std::vector<Rect> _games;           // the ground of those with room in front, as it was when she set off
  std::optional<float> _oldPosition;  // her x at the last physics step; none until this walk has had one
};

}  // namespace Location
