/*
 * Once a frame, reads where a bone is and moves the node there, taking on the bone's scale, lean
 * and mirroring as the flags ask. Angles are set after the scale, because the signs of the node's
 * world scale decide how they come out.
 */
#include "engine/animation/skeleton/bone_follower.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A node's axes as they are seen from the front.
Placement Flattened(const Node& node) {
  const Mat4& world = node.WorldMatrix();
  return {world[3], world[0], world[1]};
}

}  // namespace

REGISTER(BoneFollower);

void BoneFollower::Follow() {
  if (!skeleton) skeleton = FindAbove<Skeleton>(Inactive::Include);
  if (!skeleton || !skeleton->GetData() || bone.empty()) return;
  const std::optional<Placement> local = skeleton->BonePlacement(bone);
  if (!local) {
    // Exchanging in the failed name logs it once rather than in every frame; another missing name
    // is logged again.
    if (std::exchange(_missing, bone) != bone) Log::Error("{}: the skeleton has no bone \"{}\"", DebugName(), bone);
    return;
  }

  Node& node = RawNode();
  const Placement world = Flattened(skeleton->RawNode()) * *local;
  node.SetPosition(Vec3(world.origin, (follow_z ? skeleton->RawNode() : node).Position().z));
  if (follow_scale) node.SetLocalScale(Vec2(glm::length(local->x_axis), glm::length(local->y_axis)));
  if (!follow_turn && !follow_flip) return;

  // A half turn about y mirrors the node, unless negative scales above it do so already.
  const Vec3 scale = node.WorldScale();
  const bool mirrored = follow_flip && world.Determinant() < 0;
  const bool turned = mirrored != (scale.x * scale.y < 0);
  // An upright y axis stands at 90 degrees, so one at 120 leans by 30. A half turn about y
  // reverses that sense, hence the negated lean below.
  const float lean = follow_turn ? AngleOf(world.y_axis * SignOf(scale.y)) - 90 : 0;
  node.SetAngles({0, turned ? 180 : 0, turned ? -lean : lean});
}

void BoneFollower::CheckAuthoring() {
  if (skeleton && skeleton->GetData() && !bone.empty() && !skeleton->GetData()->GetRig().FindBone(bone)) {
    throw std::runtime_error(fmt::format("the skeleton has no bone \"{}\"", bone));
  }
}

}  // namespace engine
