// Touches as run-long events, with the swipes, pinches and twists that they make.
// Positions and lengths are screen pixels from the bottom left; angles are degrees, anticlockwise.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

struct Gesture {
  int finger = 0;
  int finger_count = 1;  // one that lifts in this frame still counts; the wheel counts as two
  Vec2 position;         // of a pinch or twist: between the fingers
  Vec2 start_position;
  Vec2 delta;            // since the last frame
  bool swiped = false;   // the finger has left its landing place since it landed
  bool over_ui = false;  // at `position`
  // The topmost collider where the finger landed, none where the interface took it; the first finger's in a pinch or
  // twist.
  Ref<Node> picked;
  float spread = 0;  // how much farther apart the fingers are than in the last frame; negative when pinching in
  float pinch = 0;   // the size of `spread`
  float twist = 0;   // since the last frame
};

struct Gestures {
  using Signal = Event<const Gesture&>;

  // For each finger. Held comes in every frame between those of the start and the lift.
  static inline Signal touch_started, touch_held, touch_ended;
  // For each finger that has left its landing place; moved comes only in frames in which it does.
  static inline Signal swipe_started, swipe_moved, swipe_ended;
  // For the first two fingers. An end comes when one of them lifts, and only if there was a pinch or twist.
  static inline Signal pinched_in, pinched_out, pinch_ended;
  static inline Signal twisted, twist_ended;
};

}  // namespace engine
