// What the drawing club tells the cameras: a finger paints or chooses a colour, and the room must hold still under
// it. The club raises these under its own names, since the hub knows nothing of the club.
#pragma once

#include "engine/prelude.h"

namespace Location {

struct DrawingCameraEvents {
  static inline Event<> paintStarted, paintEnded;
  // A picker's selector, and a slider's knob.
  static inline Event<> pickerDragStarted, pickerDragEnded;
  static inline Event<> controlDragStarted, controlDragEnded;
};

}  // namespace Location
