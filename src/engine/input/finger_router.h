// Sends each frame's touches to the listeners of finger_events.h.
#pragma once

#include <map>
#include <vector>

#include "engine/input/finger_events.h"
#include "engine/input/input.h"

namespace engine {

class FingerRouter {
 public:
  void Follow(const Touch& touch);
  // The touch that is the pointer, for the presses on colliders.
  void FollowPointer(const Touch& touch);
  // False when no listener is there to take it.
  static bool TurnWheel(float notches, Vec2 position);

 private:
  struct Finger {
    void Land();
    void Drag();
    void Lift(bool cancelled);
    void HoverOver(Ref<Node> node);

    FingerEvent event;
    Ref<Node> press_receiver, click_receiver;
    std::vector<Ref<Node>> entered;  // innermost first
  };

  std::map<int, Finger> _fingers;
  Ref<Node> _pressed_collider;
};

}  // namespace engine
