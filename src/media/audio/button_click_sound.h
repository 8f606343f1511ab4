// Clicks, and gives a short buzz, when its node is tapped. It is heard while the game is paused too.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace QEL {

class ButtonClickSound : public Component, public ClickListener {
 public:
  AUTHORED(ButtonClickSound, Component);

  static void Play();

 private:
  void OnClick(const FingerEvent&) override { Play(); }
};

}  // namespace QEL
