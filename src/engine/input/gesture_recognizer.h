// Raises the Gestures events from each frame's touches and from the mouse wheel.
#pragma once

#include <map>

#include "engine/input/gestures.h"
#include "engine/input/input.h"

namespace engine {

class GestureRecognizer {
 public:
  void Follow(std::span<const Touch> touches);
  // Called in every frame: the wheel's gesture ends when it has been still for a moment.
  void FollowWheel(float pinch_notches, float twist_notches, Vec2 position, float seconds);

 private:
  struct Finger {
    Vec2 start_position;
    Ref<Node> picked;
    bool swiping = false;
  };

  // A pinch and twist by two fingers or the wheel.
  struct Grip {
    // Neither begins before the fingers have clearly done it, so that a pinch does not also wobble.
    void Change(float spread, float twist);
    void Release();

    Gesture gesture;
    float total_spread = 0, total_twist = 0;
    bool pinching = false, twisting = false;
  };

  void FollowOne(const Touch& touch, int finger_count);
  void FollowTwo(const Touch& a, const Touch& b, int finger_count);

  std::map<int, Finger> _fingers;
  Grip _finger_grip, _wheel_grip;
  float _wheel_seconds_left = 0;
};

}  // namespace engine
