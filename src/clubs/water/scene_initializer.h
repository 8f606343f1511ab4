// Brings the water club up: on top of what every club needs, its spawners learn the club's limits, a new player is
// taught to make a doll, and a voice welcomes her.
#pragma once

#include "engine/render/camera.h"
#include "hub/dolls/scene_initializer_location_base.h"

namespace Location::WaterClub {

class ActivitiesShopLoader;
class BallsSpawner;
class BaloonsCreator;

class SceneInitializer : public SceneInitializerLocationBase {
 public:
  AUTHORED(SceneInitializer, SceneInitializerLocationBase, shopBallsSpawner, baloonCreator, activitiesShopLoader,
           startCameraPos, clubTutorial, _key);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  Ref<BallsSpawner> shopBallsSpawner;
  Ref<BaloonsCreator> baloonCreator;
  Ref<ActivitiesShopLoader> activitiesShopLoader;
  Vec2 startCameraPos;  // in winter
  Ref<SportClubTutorial> clubTutorial;
  std::string _key = "WaterClub_tutorial";
};

// The park's camera needs no preparation of its own.
class StartCameraBehaviour : public Component {
 public:
  AUTHORED(StartCameraBehaviour, Component, _camera);

  void Initialize() {}

 private:
  Ref<Camera> _camera;
};

}  // namespace Location::WaterClub
