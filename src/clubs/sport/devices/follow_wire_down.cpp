/*
 * Lets the finger drag the lower end of a rope. A press makes that end kinematic and has it follow
 * this node, holding moves the node within its bounds, and letting go returns the end to physics.
 */
#include "clubs/sport/devices/follow_wire_down.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "toolkit/ropes/hanging_rope.h"

namespace Location::SportClub {

REGISTER(FollowWireDown);
REGISTER(SegmentControl);

void FollowWireDown::SetEnableDisable(bool enable) {
  isEnabled = enable;
  // Disabling in the middle of a drag must let go too, since frames are skipped from then on.
  if (!enable) Release();
}

void FollowWireDown::OnFrame() {
  if (!isEnabled) return;
  const Vec2 finger = Camera::Main()->ScreenToWorld(Input::Pointer());
  if (Input::PointerPressed()) {
    Hold();
    prevClickPos = finger;
  }
  if (Input::PointerHeld()) {
    GetNode()->SetPosition(Vec3(Clamp(finger.x, minX, maxX), Clamp(finger.y, minY, maxY), 0));
    // Measured from the finger, not the clamped node, so pulling past the bounds still counts. It
    // is 0 on the frame of the press.
    delta = std::min(glm::distance(finger, prevClickPos), 1.f);
  }
  if (Input::PointerReleased()) Release();
  prevClickPos = finger;
}

void FollowWireDown::Hold() {
  bottomWirePart->SetTarget(GetNode());
  const Ref<Body> body = bottomWirePart->Get<Body>();
  body->type = BodyType::Kinematic;
  body->Halt();
}

void FollowWireDown::Release() {
  bottomWirePart->SetTarget({});
  bottomWirePart->Get<Body>()->type = BodyType::Dynamic;
  delta = 0;
}

void SegmentControl::OnFirstFrame() {
  Get<HingeJoint>()->spring = HingeSpring{.stiffness = 10, .damping = 3, .target = 70};
}

}  // namespace Location::SportClub
