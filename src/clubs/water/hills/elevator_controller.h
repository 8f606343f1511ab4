// The lift that takes a doll to the top of a slide. Its stops are local heights of the cabin.
#pragma once

#include "engine/prelude.h"

namespace Location::WaterClub {

class ElevatorController : public Component {
 public:
  AUTHORED(ElevatorController, Component, lift, leftDoor, rightDoor, inPosition, upPosition, middlePosition,
           downPosition);

  void OpenDoor();
  void CloseDoor();
  // Each leaves the doors time to close first.
  void MoveUp() { MoveTo(upPosition, 1); }
  void MoveMiddle() { MoveTo(middlePosition, 0.5f); }
  void MoveDown() { MoveTo(downPosition, 1); }

  Ref<Node> Lift() const { return lift; }
  Ref<Node> InPosition() const { return inPosition; }

 private:
  void OnFirstFrame() override { SlideDoors(kOpenWidth); }
  void SlideDoors(float width);
  void MoveTo(float height, float seconds);

  static constexpr float kOpenWidth = 0.1f;

  Ref<Node> lift, leftDoor, rightDoor, inPosition;
  float upPosition = 0, middlePosition = 0, downPosition = 0;
};

}  // namespace Location::WaterClub
