// Draws the camera back on a narrow screen, until the whole width of the playing field shows.
#pragma once

#include "engine/prelude.h"

class StageFit : public Component {
 public:
  AUTHORED(StageFit, Component, width);

 private:
  void OnCreated() override;

  float width = 0;  // in world units
};
