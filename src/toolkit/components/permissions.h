// Asks for the microphone when its scene opens.
#pragma once

#include "engine/prelude.h"

class Permissions : public Component {
 public:
  AUTHORED(Permissions, Component);

 private:
  void OnFirstFrame() override;
};
