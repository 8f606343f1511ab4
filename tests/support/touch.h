// Fingers for tests that run in the game's own process. Points are pixels from the bottom left; each call runs frames.
#pragma once

#include "engine/input/input.h"
#include "support/support.h"

inline void PressAt(Vec2 point, int finger = 0) {
  InputFeed::FingerDown(finger, point);
  RunFrames();
}

inline void MoveTo(Vec2 point, int finger = 0) {
  InputFeed::FingerMove(finger, point);
  RunFrames();
}

inline void LiftAt(Vec2 point, int finger = 0) {
  InputFeed::FingerUp(finger, point);
  RunFrames();
}

inline void TapAt(Vec2 point) {
  PressAt(point);
  LiftAt(point);
}

inline void DragFinger(Vec2 from, Vec2 to, int frames = 10) {
  PressAt(from);
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
  LiftAt(to);
}
