// Brings the dance club up: on top of what every club needs, a voice welcomes the player, and in winter the camera
// glides to where the club's winter games are.
#pragma once

#include "hub/dolls/scene_initializer_location_base.h"

namespace Location::DanceClub {

class SceneInitializer : public SceneInitializerLocationBase {
 public:
  AUTHORED(SceneInitializer, SceneInitializerLocationBase, startCameraPos);

 private:
  void OnFirstFrame() override;

  Vec2 startCameraPos;  // in winter
};

}  // namespace Location::DanceClub
