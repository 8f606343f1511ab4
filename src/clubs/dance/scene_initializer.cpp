/*
 * Runs the shared club start on the first frame, then plays the voice and asks for the 1-second
 * winter glide.
 */
#include "clubs/dance/scene_initializer.h"

#include "media/audio/audio_controller.h"

namespace Location::DanceClub {

REGISTER(SceneInitializer);

constexpr float kWinterGlideSeconds = 1;

void SceneInitializer::OnFirstFrame() {
  SceneInitializerLocationBase::OnFirstFrame();
  AudioController::PlaySound("zumclub_41", StreamGroup::VOICE);
  GlideToWinterStart(startCameraPos, kWinterGlideSeconds);
}

}  // namespace Location::DanceClub
