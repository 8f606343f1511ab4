// The screen that the game is shown on, in pixels from the bottom left. It has a size even when nothing is drawn.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static IVec2 Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }
  static Rect Area() { return {{0, 0}, Size()}; }
  // The part that no notch or rounded corner hides.
  static Rect SafeArea();

  // For the platform. A size is at least one pixel each way; the margins outlast a change of size.
  static void Resize(IVec2 size);
  static void SetUnsafeMargins(Vec2 left_bottom, Vec2 right_top);
};

}  // namespace engine
