// Finds what lies under a point of the screen (pixels from the bottom left).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Node;

struct Picked {
  Ref<Node> node;      // none if nothing is there
  Ref<Camera> camera;  // none for an overlay
};

class Picking {
 public:
  // The UI registers its hit test here: the topmost element that catches fingers at a point.
  using UiTest = Picked (*)(Vec2 screen);
  static void SetUiTest(UiTest test);

  // And physics this one: the nodes, in any order, that have a working collider on a camera's line through a point.
  using ColliderTest = std::vector<Ref<Node>> (*)(const Camera& camera, Vec2 screen);
  static void SetColliderTest(ColliderTest test);

  static Picked Ui(Vec2 screen);
  static bool OverUi(Vec2 screen) { return static_cast<bool>(Ui(screen).node); }

  // The topmost node with a collider there, among those that `wanted` accepts: by camera, then as they are drawn.
  static Picked Colliders(Vec2 screen, bool (*wanted)(Node&) = nullptr);
  // Puts nodes in the order in which a camera shows them, the one in front first; a tie keeps their order.
  static void FrontFirst(std::vector<Ref<Node>>& nodes, const Camera& camera);
};

}  // namespace engine
