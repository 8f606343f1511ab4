/*
 * Starts the club in two stages: the location's limits are handed out on creation, and what the
 * player sees and hears begins on the first frame.
 */
#include "clubs/water/scene_initializer.h"

#include "clubs/water/items/balloons.h"
#include "clubs/water/shop/carousel.h"
#include "clubs/water/shop/shelves.h"
#include "hub/dolls/tutorial/sport_club_tutorial.h"
#include "media/audio/voice_player.h"

namespace Location::WaterClub {

REGISTER(SceneInitializer);
REGISTER(StartCameraBehaviour);

constexpr float kWinterGlideSeconds = 1.2f;

void SceneInitializer::OnCreated() {
  SceneInitializerLocationBase::OnCreated();
  // The ball spawner and the shelf loader use these limits in their own OnFirstFrame, so they must
  // have them before it.
  shopBallsSpawner->Initialize(locationController);
  baloonCreator->Initialize(locationController);
  activitiesShopLoader->Initialize(locationController);
}

void SceneInitializer::OnFirstFrame() {
  ReportFirstVisit(_key);
  SceneInitializerLocationBase::OnFirstFrame();
  StartClubTutorial(*clubTutorial);
  VoicePlayer::PlayVoiceAsSolo("zumclub_72");
  GlideToWinterStart(startCameraPos, kWinterGlideSeconds);
}

}  // namespace Location::WaterClub
