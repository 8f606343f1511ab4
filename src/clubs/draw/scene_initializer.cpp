/*
 * Hands the printer its limits on creation, and leaves the voice and the camera to the first
 * frame.
 */
#include "clubs/draw/scene_initializer.h"

#include "media/audio/voice_player.h"

namespace Location::DrawClub {

REGISTER(SceneInitializer);

constexpr float kWinterGlideSeconds = 1.2f;

void SceneInitializer::OnCreated() {
  SceneInitializerLocationBase::OnCreated();
  // Each figure is given these limits when it is copied. The printer may be left out.
  if (printerMachineController) printerMachineController->Initialize(locationController);
}

void SceneInitializer::OnFirstFrame() {
  SceneInitializerLocationBase::OnFirstFrame();
  VoicePlayer::PlayVoiceAsSolo("zumclub_55");
  GlideToWinterStart(startCameraPos, kWinterGlideSeconds);
}

}  // namespace Location::DrawClub
