#include "clubs/draw/scene_initializer.h"

#include "gameflow/seasons/event_holder.h"
#include "media/audio/voice_player.h"

namespace Location::DrawClub {

REGISTER(SceneInitializer);

constexpr float kWinterGlideSeconds = 1.2f;

void SceneInitializer::OnCreated() {
  SceneInitializerLocationBase::OnCreated();
  if (printerMachineController) printerMachineController->Initialize(locationController);
}

void SceneInitializer::OnFirstFrame() {
  SceneInitializerLocationBase::OnFirstFrame();
  VoicePlayer::PlayVoiceAsSolo("zumclub_55");
  if (EventHolder::GetEvent() == EventValueType::WinterEvent)
    Tween::Move(cameraFollowController->GetNode(), startCameraPos, kWinterGlideSeconds);
}

}  // namespace Location::DrawClub
