// Keeps its node on a bone of a skeleton: a balloon in a doll's hand, a bubble over her head.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class Skeleton;

class BoneFollower : public Component {
 public:
  AUTHORED(BoneFollower, Component, skeleton, bone, follow_turn, follow_scale, follow_z, follow_flip);

  // Goes to the bone at once. It does so by itself in every frame, after the skeleton has moved.
  void Follow();
  void CheckAuthoring() override;

  Ref<Skeleton> skeleton;  // when empty, the nearest one above
  std::string bone;        // when empty, it stays where it is
  bool follow_turn = true;
  bool follow_scale = false;
  bool follow_z = true;
  bool follow_flip = true;  // mirrors its node when the skeleton is mirrored

 protected:
  void OnLateFrame() override { Follow(); }

 private:
  std::string _missing;  // reported once
};

}  // namespace engine
