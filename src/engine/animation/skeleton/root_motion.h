// Moves a node by the `travel` of the animations that the skeleton on its own node plays. Without it they are
// played on the spot.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class RootMotion : public Component {
 public:
  AUTHORED(RootMotion, Component, target, scale);

  Ref<Node> target;  // when empty, its own node
  Vec2 scale{1, 1};

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Move(Vec2 travel);
};

}  // namespace engine
