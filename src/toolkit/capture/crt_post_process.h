// Makes what the camera on its node shows look like an old television. The ScreenEffect beside it holds the shader:
// use the template toolkit/old_television.
#pragma once

#include "engine/prelude.h"

namespace CameraView {

class CRTPostProcess : public Component {
 public:
  AUTHORED(CRTPostProcess, Component, bend, scanlineSize1, scanlineSpeed1, scanlineSize2, scanlineSpeed2,
           scanlineAmount, vignetteSize, vignetteSmoothness, vignetteEdgeRound, noiseSize, noiseAmount, redOffset,
           blueOffset, greenOffset);

 private:
  void OnLateFrame() override;

  float bend = 4;
  float scanlineSize1 = 200, scanlineSpeed1 = -10, scanlineSize2 = 20, scanlineSpeed2 = -3, scanlineAmount = 0.05f;
  float vignetteSize = 1.9f, vignetteSmoothness = 0.6f, vignetteEdgeRound = 8;
  float noiseSize = 75, noiseAmount = 0.05f;
  Vec2 redOffset{0, -0.01f}, blueOffset, greenOffset{0, 0.01f};
};

}  // namespace CameraView
