// Fits its node's camera, once, to a screen whose shape is not the one that the scene was made for.
#pragma once

#include "framework/framework.h"

namespace QEL {

class SmartAspectRatio : public Component {
 public:
  // For screens of this shape and wider. Type 0 keeps the height of the view, 2 its width, and 1 goes half-way.
  struct Aspect {
    int x = 0, y = 0;
    float type = 0;

    RECORD(x, y, type);
  };

  AUTHORED(SmartAspectRatio, Component, defaultAspectX, defaultAspectY, aspects);

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
  }

 private:
  void OnCreated() override;

  float defaultAspectX = 16, defaultAspectY = 9;
  std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                 {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace QEL
