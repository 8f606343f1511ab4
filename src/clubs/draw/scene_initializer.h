// Brings the drawing club up: on top of what every club needs, the 3D printer learns the club's limits, a voice
// welcomes the player, and in winter the camera glides to the club's start view.
#pragma once

#include "clubs/draw/printer/printer.h"
#include "hub/dolls/scene_initializer_location_base.h"

namespace Location::DrawClub {

class SceneInitializer : public SceneInitializerLocationBase {
 public:
  AUTHORED(SceneInitializer, SceneInitializerLocationBase, printerMachineController, startCameraPos);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  Ref<PrinterMachineController> printerMachineController;  // which its figures may not be dragged beyond
  Vec2 startCameraPos;                                     // in winter
};

}  // namespace Location::DrawClub
