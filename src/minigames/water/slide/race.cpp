/*
 * Plays sounds at a volume set by their distance from the FxSoundPlayer's node.
 */
#include "minigames/water/slide/race.h"

#include "media/audio/audio_controller.h"

namespace Game::WaterClub::WaterSlide::Scripts {

REGISTER(EntityIdentifier);
REGISTER(FxSoundPlayer);

void FxSoundPlayer::PlaySound(std::string_view soundName, Vec3 positionCaller) const {
  const float distance = glm::distance(Vec2(GetNode()->Position()), Vec2(positionCaller));
  // The greatest distance comes first, so volume falls with distance: between 5 and 25, a sound 10
  // away plays at 0.75.
  AudioController::PlaySound(soundName).Volume(Unlerp(_maxDistance, _minDistance, distance));
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
