/*
 * While enabled, passes the travel that the skeleton reports on to a node.
 */
#include "engine/animation/skeleton/root_motion.h"

#include "engine/animation/skeleton/skeleton.h"

namespace engine {

REGISTER(RootMotion);

void RootMotion::OnEnabled() { Get<Skeleton>()->travelled.Add(this, &RootMotion::Move); }

void RootMotion::OnDisabled() {
  if (const Ref<Skeleton> skeleton = Get<Skeleton>()) skeleton->travelled.Remove(this);
}

void RootMotion::Move(Vec2 travel) {
  // The zero w turns and scales the travel with the node but leaves out its position.
  const Vec2 offset = RawNode().WorldMatrix() * Vec4(travel * scale, 0, 0);
  (target ? target : GetNode())->MoveBy(offset);
}

}  // namespace engine
