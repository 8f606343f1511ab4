// Sends each frame's touches to the listeners of finger_events.h.
#pragma once

#include <map>
#include <vector>

#include "engine/input/finger_events.h"
#include "engine/input/input.h"

namespace engine {

// A limited finger feels only that node and what lies below it; a limit that has gone leaves it nothing.
struct FingerLimit {
  bool limited = false;
  Ref<Node> within;
};

class FingerRouter {
 public:
  using Limit = FingerLimit;

  void Follow(const Touch& touch, const Limit& limit = {});
  // The touch that is the pointer, for the presses on colliders.
  void FollowPointer(const Touch& touch, const Limit& limit = {});
  // The fingers down let go of what they pressed, which hears them lift now; their lifts tap nothing.
  void LetGo();
  // False when no listener is there to take it.
  static bool TurnWheel(float notches, Vec2 position, const Limit& limit = {});

 private:
  struct Finger {
    void Land();
    void Drag();
    void Lift(bool cancelled);
    void HoverOver(Ref<Node> node);

    FingerEvent event;
    // That of the drag receiver as the finger landed: a list that stops listening while it is held (to let an item be
    // lifted out of it) still lets the finger become a drag, whose drop a target takes.
    float drag_threshold = 0;
    Ref<Node> press_receiver, click_receiver;
    bool wandered = false;           // it has gone further from where it landed than a finger that taps
    bool over_ui = false;            // what it is over now is the interface's
    bool beside_a_tap = false;       // it landed on the interface where nothing takes a tap
    std::vector<Ref<Node>> entered;  // innermost first
  };

  std::map<int, Finger> _fingers;
  Ref<Node> _pressed_collider;
};

}  // namespace engine
