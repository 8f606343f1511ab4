// Brings the sport club up, and starts whichever of its two tutorials a new player has still to go through.
#pragma once

#include "hub/dolls/scene_initializer_location_base.h"

class SetDollInLocation;

namespace Location::SportClub {

class SceneInitializer : public SceneInitializerLocationBase {
 public:
  AUTHORED(SceneInitializer, SceneInitializerLocationBase, clubTutorial, _secondTutorail, startCameraPos, _key);

 private:
  void OnFirstFrame() override;
  void ResumeSecondTutorial();

  Ref<SportClubTutorial> clubTutorial;
  Ref<SetDollInLocation> _secondTutorail;
  Vec2 startCameraPos;  // in winter
  std::string _key = "SportClub_tutorial";
};

}  // namespace Location::SportClub
