// Brings the drawing club up: on top of what every club needs, a voice welcomes the player, and in winter the camera
// glides to the club's start view.
#pragma once

#include "hub/dolls/scene_initializer_location_base.h"

namespace Location::DrawClub {

class SceneInitializer : public SceneInitializerLocationBase {
 public:
  AUTHORED(SceneInitializer, SceneInitializerLocationBase, startCameraPos);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  Vec2 startCameraPos;  // in winter
};

}  // namespace Location::DrawClub
